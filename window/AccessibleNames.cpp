/*
 * Gives the window's controls accessible names and descriptions from a fixed table keyed by object
 * name. NameControls applies each row to the first child it finds with that name. It then copies
 * the search box's texts onto its line edit, makes the "Label2" caption the box's buddy, and gives
 * the shared description to the numbered offer links. AccessibleNameOf reads the same table, so
 * callers get the names without needing the window.
 */
#include "window/AccessibleNames.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace buscacid {

namespace {
// A row of the table: the object name, read as Latin-1, and the two texts given to the control
// that has it.
struct TAccessibleText {
    const char* ObjectName;
    QString Name;
    QString Description;
};

// The keys named here are those of the window's key table.
const TAccessibleText kControls[] = {
    {"cbChave", QStringLiteral("Pesquisar"),
     QStringLiteral(
         "Palavras ou c\u00F3digo a procurar. Enter pesquisa; seta para baixo vai \u00E0 "
         "lista de resultados; Alt+Seta para baixo abre as pesquisas anteriores, os "
         "favoritos e as entradas abertas. Escape, Ctrl+L ou F3 voltam aqui.")},
    {"bProcura", QStringLiteral("Procurar"),
     QStringLiteral("Procura as entradas que t\u00EAm todas as palavras digitadas (Alt+P).")},
    {"bAtivaDicionario", QStringLiteral("Dicion\u00E1rio"),
     QStringLiteral("Abre na lista da pesquisa todas as palavras indexadas; de novo, devolve as "
                    "pesquisas anteriores (Alt+D).")},
    {"bOK", QStringLiteral("Sair"), QStringLiteral("Fecha a janela (Alt+S).")},
    {"Lista", QStringLiteral("Lista de resultados"),
     QStringLiteral("As entradas achadas, c\u00F3digo e t\u00EDtulo. As setas escolhem a entrada "
                    "mostrada abaixo; Ctrl+C copia o c\u00F3digo, Ctrl+Shift+C o c\u00F3digo e o "
                    "t\u00EDtulo; Ctrl+D marca a entrada como favorita; uma letra come\u00E7a "
                    "outra pesquisa.")},
    {"Label4", QStringLiteral("Quantidade de entradas"),
     QStringLiteral("Quantas entradas a \u00FAltima pesquisa achou.")},
    {"Label3", QStringLiteral("C\u00F3digo da entrada"),
     QStringLiteral("C\u00F3digo da entrada mostrada. Duplo clique pesquisa a sua categoria; "
                    "Ctrl+C copia o c\u00F3digo.")},
    {"Detalhe", QStringLiteral("Descri\u00E7\u00E3o da entrada"),
     QStringLiteral(
         "O texto da entrada escolhida. Selecionar texto pesquisa por ele; com Ctrl, "
         "seleciona sem pesquisar; Ctrl+C copia a sele\u00E7\u00E3o. Enter sobre a "
         "faixa de c\u00F3digos de um cap\u00EDtulo, grupo ou categoria lista a faixa.")},
    {"Divisao", QStringLiteral("Divis\u00E3o entre a lista e a descri\u00E7\u00E3o"),
     QStringLiteral("Arraste para mudar a altura da lista de resultados.")},
    {"Ofertas", QStringLiteral("Sugest\u00F5es"),
     QStringLiteral("Pesquisas que acham entradas, quando a pesquisa digitada n\u00E3o acha "
                    "nenhuma.")},
};

// The offers' links are named by the query that each shows; their description is shared.
const QString kOfferDescription =
    QStringLiteral("Pesquisa sugerida, com a quantidade de entradas que acha: Enter ou um clique "
                   "a executa.");

// Sets both texts together, so every control named here ends up with a matching pair.
void Describe(QWidget& Control, const QString& Name, const QString& Description) {
    Control.setAccessibleName(Name);
    Control.setAccessibleDescription(Description);
}
} // namespace

// A row whose object name has no child is skipped. If several children share a name, only the one
// findChild returns is described.
void NameControls(QWidget& Window) {
    for (const TAccessibleText& Control : kControls) {
        if (auto* Found = Window.findChild<QWidget*>(QString::fromLatin1(Control.ObjectName)))
            Describe(*Found, Control.Name, Control.Description);
    }
    if (auto* SearchBox = Window.findChild<QComboBox*>(QStringLiteral("cbChave"))) {
        // An editable box has its own line edit, a separate accessible object, so it gets the same
        // texts as the box. A box without one returns null and is left alone.
        if (SearchBox->lineEdit())
            Describe(*SearchBox->lineEdit(), SearchBox->accessibleName(),
                     SearchBox->accessibleDescription());
        // On the accessibility bus a combo box is named by the text it holds, so its caption is
        // given as the label of it, as the order's is.
        if (auto* Caption = Window.findChild<QLabel*>(QStringLiteral("Label2")))
            Caption->setBuddy(SearchBox);
    }
    // The links are found as Oferta1, Oferta2 and so on. The loop stops at the first missing
    // number, so a link after a gap gets no description.
    for (int i = 1; auto* Link = Window.findChild<QWidget*>(QStringLiteral("Oferta%1").arg(i)); ++i)
        Link->setAccessibleDescription(kOfferDescription);
}

// A linear search of the table by exact object name. It gives the table's name even if the window
// has no such control or NameControls has never run.
QString AccessibleNameOf(const QString& ObjectName) {
    for (const TAccessibleText& Control : kControls) {
        if (ObjectName == QLatin1String(Control.ObjectName))
            return Control.Name;
    }
    return {};
}

} // namespace buscacid
