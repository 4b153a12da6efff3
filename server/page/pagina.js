"use strict";

// The page of buscacid-servidor: the desktop window's search box, count, result list, offers and
// entry, over the server's JSON API. Every text from the server goes in as text; only the entry's
// markup, which the server escapes character by character, goes in as markup.

const Form = document.getElementById("pesquisa");
const Box = document.getElementById("chave");
const Completions = document.getElementById("palavras");
const Order = document.getElementById("ordem");
const Count = document.getElementById("qtd");
const Problem = document.getElementById("erro");
const Offers = document.getElementById("ofertas");
const OffersCaption = Offers.firstElementChild;
const List = document.getElementById("lista");
const Code = document.getElementById("codigo");
const Entry = document.getElementById("detalhe");

// A search starts once typing has paused this long (milliseconds); completions sooner.
const kTypingPause = 400;
const kCompletionPause = 150;
// Completions are asked for a word of at least this many characters.
const kShortestCompleted = 2;
const kLinesPerBatch = 500;

// One request of a kind at a time: a newer one cancels the one before, whose answer would show
// what the user has already left.
class TRequestSlot {
    constructor() {
        this.Abort = null;
    }

    async Get(Path) {
        this.Cancel();
        const Abort = new AbortController();
        this.Abort = Abort;
        const Answer = await GetJson(Path, Abort.signal);
        if (this.Abort !== Abort)
            throw new DOMException("Pedido substituído", "AbortError");
        return Answer;
    }

    Cancel() {
        if (this.Abort !== null)
            this.Abort.abort();
        this.Abort = null;
    }
}

const SearchRequest = new TRequestSlot();
const EntryRequest = new TRequestSlot();
const WordsRequest = new TRequestSlot();

// The search last asked for, which the list shows or will show.
let Asked = null;
// The entries the list shows, as the server listed them, and the index of the chosen one.
let Listed = [];
let Chosen = -1;
let ListingTimer = 0;
let TypingTimer = 0;
let CompletionTimer = 0;

// The JSON answer to Path; a failure is an Error whose message says what went wrong, in the
// server's own words when it gave them.
async function GetJson(Path, Signal) {
    let Response;
    try {
        Response = await fetch(Path, {signal: Signal, headers: {Accept: "application/json"}});
    } catch (Failure) {
        if (Failure.name === "AbortError")
            throw Failure;
        throw new Error("O servidor não respondeu: verifique a conexão e tente de novo.");
    }
    let Answer = null;
    try {
        Answer = await Response.json();
    } catch (Failure) {
        if (Failure.name === "AbortError")
            throw Failure;
    }
    if (Answer !== null && typeof Answer.erro === "string")
        throw new Error(Answer.erro);
    if (!Response.ok)
        throw new Error(`O servidor respondeu ${Response.status} ${Response.statusText}`.trim());
    if (Answer === null)
        throw new Error("O servidor deu uma resposta que não se pode ler.");
    return Answer;
}

function Report(Failure) {
    if (Failure.name !== "AbortError")
        Problem.textContent = Failure.message;
}

function SearchParameters(Query, OrderName) {
    const Parameters = new URLSearchParams({q: Query});
    if (OrderName !== "codigo")
        Parameters.set("ordem", OrderName);
    return Parameters;
}

// Runs the search for Query in the order chosen, as Enter does in the window, and puts it in the
// page's address so that the address can be shared. A blank query clears the results.
async function Search(Query) {
    clearTimeout(TypingTimer);
    const Parameters = SearchParameters(Query, Order.value);
    Asked = {Query: Query, Order: Order.value};
    history.replaceState(null, "", Query.trim() === "" ? location.pathname : "?" + Parameters);
    if (Query.trim() === "") {
        SearchRequest.Cancel();
        Problem.textContent = "";
        ShowResults({qtd: null, entradas: [], ofertas: []});
        return;
    }
    try {
        const Answer = await SearchRequest.Get("api/pesquisa?" + Parameters);
        Problem.textContent = "";
        ShowResults(Answer);
    } catch (Failure) {
        Report(Failure);
    }
}

function ShowResults(Answer) {
    Count.textContent = Answer.qtd === null ? "" : "Qtd: " + Answer.qtd;
    ShowOffers(Answer.ofertas);
    Listed = Answer.entradas;
    Chosen = -1;
    clearTimeout(ListingTimer);
    List.replaceChildren();
    ListRest();
    List.removeAttribute("aria-activedescendant");
    List.scrollTop = 0;
    EntryRequest.Cancel();
    Code.textContent = "";
    Entry.replaceChildren();
}

// Puts in the list the lines of the entries listed up to index Last.
function ListThrough(Last) {
    const Lines = document.createDocumentFragment();
    for (let Index = List.children.length; Index <= Last && Index < Listed.length; ++Index)
        Lines.append(ResultLine(Listed[Index], Index));
    List.append(Lines);
}

// Lines go into the list a batch at a time, each batch in a task of its own, so that a search
// that lists thousands of entries shows its first lines at once and the page answers meanwhile.
function ListRest() {
    ListThrough(List.children.length + kLinesPerBatch - 1);
    ListingTimer = List.children.length < Listed.length ? setTimeout(ListRest, 0) : 0;
}

// One line of the list: the code, then the title, as the window lists them.
function ResultLine(Item, Index) {
    const Line = document.createElement("li");
    Line.id = "linha-" + Index;
    Line.dataset.indice = Index;
    Line.setAttribute("role", "option");
    Line.setAttribute("aria-selected", "false");
    const CodeCell = document.createElement("span");
    CodeCell.className = "cod";
    CodeCell.textContent = Item.codigo;
    const Title = document.createElement("span");
    Title.textContent = Item.parcial ? Item.titulo + " (parcial)" : Item.titulo;
    if (Item.parcial)
        Line.classList.add("parcial");
    // The blank keeps code and title apart where the line is read as text.
    Line.append(CodeCell, " ", Title);
    return Line;
}

function ShowOffers(Offered) {
    Offers.replaceChildren(OffersCaption);
    for (const Offer of Offered) {
        const Link = document.createElement("a");
        Link.href = "?" + SearchParameters(Offer.pesquisa, Order.value);
        Link.textContent = `${Offer.pesquisa} (${Offer.qtd})`;
        Link.addEventListener("click", Event => {
            Event.preventDefault();
            Box.value = Offer.pesquisa;
            Box.focus();
            Search(Offer.pesquisa);
        });
        Offers.append(" ", Link);
    }
    Offers.hidden = Offered.length === 0;
}

// Chooses line Index of the list, clamped to it, and shows its entry.
function Choose(Index) {
    if (Listed.length === 0)
        return;
    Index = Math.max(0, Math.min(Listed.length - 1, Index));
    if (Index === Chosen)
        return;
    ListThrough(Index);
    if (Chosen >= 0)
        List.children[Chosen].setAttribute("aria-selected", "false");
    Chosen = Index;
    const Line = List.children[Index];
    Line.setAttribute("aria-selected", "true");
    List.setAttribute("aria-activedescendant", Line.id);
    Line.scrollIntoView({block: "nearest"});
    ShowEntry(Listed[Index].codigo);
}

// The code and the entry change together when the entry arrives, so that stepping through the
// list never shows a code over another entry.
async function ShowEntry(EntryCode) {
    try {
        const Answer = await EntryRequest.Get("api/entrada?" + new URLSearchParams({codigo: EntryCode}));
        Problem.textContent = "";
        Code.textContent = Answer.codigo;
        Entry.innerHTML = Answer.html;
    } catch (Failure) {
        if (Failure.name === "AbortError")
            return;
        Code.textContent = "";
        Entry.replaceChildren();
        Report(Failure);
    }
}

// The words that begin as the word being typed does, offered as the whole text with that word
// completed.
async function CompleteWord() {
    const Text = Box.value;
    const Start = Text.lastIndexOf(" ") + 1;
    const Word = Text.slice(Start);
    if (Word.length < kShortestCompleted) {
        WordsRequest.Cancel();
        Completions.replaceChildren();
        return;
    }
    try {
        const Answer = await WordsRequest.Get("api/palavras?" + new URLSearchParams({prefixo: Word}));
        Completions.replaceChildren(...Answer.palavras.map(Completed => {
            const Option = document.createElement("option");
            Option.value = Text.slice(0, Start) + Completed.toLowerCase();
            return Option;
        }));
    } catch (Failure) {
        Report(Failure);
    }
}

function SearchTyped() {
    const Unchanged = Asked !== null && Asked.Query === Box.value && Asked.Order === Order.value;
    if (Box.value.trim() !== "" && !Unchanged)
        Search(Box.value);
}

function Typed(Event) {
    clearTimeout(CompletionTimer);
    clearTimeout(TypingTimer);
    // A completion chosen from the list is a whole query: no more typing is coming.
    if (Event.inputType === "insertReplacementText") {
        SearchTyped();
        return;
    }
    CompletionTimer = setTimeout(CompleteWord, kCompletionPause);
    TypingTimer = setTimeout(SearchTyped, kTypingPause);
}

function FocusBox() {
    Box.focus();
    Box.select();
}

function IsPlain(Event) {
    return !Event.ctrlKey && !Event.altKey && !Event.metaKey;
}

function BoxKeyDown(Event) {
    // Down and Page Down go to the list, its first line chosen.
    if ((Event.key === "ArrowDown" || Event.key === "PageDown") && IsPlain(Event) &&
        Listed.length > 0) {
        Event.preventDefault();
        List.focus();
        Choose(0);
    }
}

// How many lines a page of the list holds, less one kept in view.
function LinesPerPage() {
    const First = List.firstElementChild;
    if (First === null || First.offsetHeight === 0)
        return 1;
    return Math.max(1, Math.floor(List.clientHeight / First.offsetHeight) - 1);
}

// Typing in the list goes to the search box: a letter or a digit starts a new query, a blank or
// Backspace edits the one there, at its end.
function TypeIntoBox(Key) {
    Box.focus();
    if (Key === "Backspace")
        Box.value = Box.value.slice(0, -1);
    else if (Key === " ")
        Box.value += Key;
    else
        Box.value = Key;
    Box.setSelectionRange(Box.value.length, Box.value.length);
    Box.dispatchEvent(new InputEvent("input", {inputType: "insertText"}));
}

function ListKeyDown(Event) {
    if (!IsPlain(Event))
        return;
    // In a list just filled, every key starts from its first line.
    const From = Math.max(Chosen, 0);
    const Steps = {
        ArrowDown: Chosen < 0 ? 0 : From + 1,
        ArrowUp: From - 1,
        PageDown: From + LinesPerPage(),
        PageUp: From - LinesPerPage(),
        Home: 0,
        End: Listed.length - 1,
    };
    if (Event.key in Steps) {
        Choose(Steps[Event.key]);
    } else if (Event.key === "Enter") {
        Search(Box.value);
    } else if (Event.key === "Backspace" || Event.key.length === 1) {
        TypeIntoBox(Event.key);
    } else {
        return;
    }
    Event.preventDefault();
}

function ListClicked(Event) {
    const Line = Event.target.closest("li");
    if (Line !== null)
        Choose(Number(Line.dataset.indice));
}

function ListHasChosenLine() {
    return document.activeElement === List && Chosen >= 0;
}

// Ctrl+C in the list copies the chosen entry's code.
function Copy(Event) {
    if (!ListHasChosenLine())
        return;
    Event.clipboardData.setData("text/plain", Listed[Chosen].codigo);
    Event.preventDefault();
}

function PageKeyDown(Event) {
    // Back to the search box, its text selected; in a search field Escape would empty it.
    if (Event.key === "Escape" && IsPlain(Event)) {
        Event.preventDefault();
        FocusBox();
    }
}

function OrderChanged() {
    if (Asked !== null)
        Search(Asked.Query);
}

// The address opens a search: /?q=TEXT, with &ordem=relevancia for the relevance order.
function OpenAddressSearch() {
    const Address = new URLSearchParams(location.search);
    Order.value = Address.get("ordem") === "relevancia" ? "relevancia" : "codigo";
    const Query = Address.get("q");
    if (Query !== null) {
        Box.value = Query;
        Search(Query);
    }
}

Form.addEventListener("submit", Event => {
    Event.preventDefault();
    Search(Box.value);
});
Box.addEventListener("input", Typed);
Box.addEventListener("keydown", BoxKeyDown);
Order.addEventListener("change", OrderChanged);
List.addEventListener("keydown", ListKeyDown);
List.addEventListener("click", ListClicked);
document.addEventListener("keydown", PageKeyDown);
document.addEventListener("copy", Copy);
OpenAddressSearch();
