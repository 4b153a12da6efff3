// The RichView contract on the window's view, over a real QTextEdit.

#include "window/QtRichView.h"
#include "../display/RichViewContract.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using namespace buscacid;

namespace {

struct QtProbe {
    QTextEdit Edit;
    QtRichView View{PreparedEdit(Edit)};

    static QTextEdit& PreparedEdit(QTextEdit& Edit) {
        Edit.setFont(QFont(QStringLiteral("Arial"), 9));
        return Edit;
    }

    TCharFormat FormatAt(int Position) const {
        QTextCursor Cursor(Edit.document());
        Cursor.setPosition(Position + 1);
        const QTextCharFormat Format = Cursor.charFormat();
        return {{Format.fontWeight() >= QFont::Bold, Format.fontItalic()},
                qRound(Format.fontPointSize()),
                Format.fontFamilies().toStringList().value(0).toStdString()};
    }

    std::u32string Text() const {
        std::u32string Whole;
        for (const char32_t Char : Edit.document()->toRawText().toUcs4())
            Whole += Char == U'\u2029' ? U'\r' : Char;
        return Whole;
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, RichViewContract, QtProbe);

} // namespace

int main(int argc, char** argv) {
    // The widgets need no screen; listing the tests at build time must work without one too.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
