// The board: lays out the grid of companies and runs one rule per click.
#include "Form2.h"

#include "Controls.h"
#include "Twips.h"
#include "Windows.h"
#include "market/MonthStep.h"
#include "market/Trading.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace screens {

namespace {

// A label or field at a place and size in twips.
struct LabelSpec {
    // Becomes the object name; the constructor finds the money field again by it.
    const char* name;
    int x, y, width, height;
    const char* text;
    Face face;
    // A Field shows changing text in a white box; a Plain label is a fixed caption.
    LabelLook look;
};

// The header row; later labels lie above earlier ones. `Label1` comes first so
// that `Label3(0)` and `Raha` lie above it, and `Raha` last so that the euro
// sign, which overlaps it by a pixel, leaves the money field whole.
constexpr std::array<LabelSpec, 6> HeaderLabels{{
    {"Label7", 0, 0, 2175, 375, "Yhtiö:", Face::Comic1575, LabelLook::Plain},
    {"Label5", 2760, 0, 1095, 375, "Kurssi:", Face::Comic1425, LabelLook::Plain},
    {"Label6", 4200, 0, 1335, 375, "Omistus:", Face::Comic1425, LabelLook::Plain},
    {"Label1", 5760, 0, 2175, 375, "Rahat:", Face::Comic12, LabelLook::Plain},
    {"Label3(0)", 7440, 0, 375, 375, "€", Face::Sans135, LabelLook::Plain},
    {"Raha", 6480, 0, 975, 375, "", Face::Comic12, LabelLook::Field},
}};

// The board-only names of a company row; the rest come from the company table.
struct RowNames {
    // The three names belong to the company's caption, its euro sign and its unit caption, in that
    // order.
    const char* name;
    const char* euro;
    const char* unit;
};

// Matched to the company table by index, so both tables must list the companies in the same order.
constexpr std::array<RowNames, market::CompanyCount> RowLabels{{
    {"Label4", "Label3(1)", "Label9(0)"},
    {"Label2", "Label3(2)", "Label9(1)"},
    {"Label8", "Label3(3)", "Label9(2)"},
    {"Label10", "Label3(4)", "Label9(3)"},
    {"Label11", "Label3(5)", "Label9(4)"},
    {"Label12", "Label3(6)", "Label9(5)"},
}};

// A column of the company rows: left edge and size in twips.
struct Column {
    int x, width, height;
};

constexpr Column NameColumn{0, 2175, 495};
// Starts 15 twips inside the name column, which ends at 2175; the name labels are made after the
// arrows and so lie above that edge.
constexpr Column ArrowColumn{2160, 480, 480};
constexpr Column PriceColumn{2760, 855, 375};
constexpr Column EuroColumn{3720, 255, 375};
constexpr Column HoldingColumn{4320, 735, 375};
constexpr Column UnitColumn{5160, 375, 375};
constexpr Column BuyColumn{5760, 855, 375};
constexpr Column SellColumn{6720, 855, 375};

constexpr int FirstRowTop = 600;
// The row lines in the table below repeat this pitch as written numbers (1200, 1920, 2640 and on),
// so a change here has to be made there too.
constexpr int RowPitch = 720;

QRect cell(const Column& column, std::size_t row) {
    // Row 2 has its top at 600 + 720 * 2 = 2040 twips; the column gives the rest.
    return twipsRect(column.x, FirstRowTop + RowPitch * int(row), column.width, column.height);
}

// A one-pixel line from one place to another, in twips.
struct LineSpec {
    const char* name;
    // Each line has either equal y values or equal x values, since makeLine draws only horizontal
    // and vertical ones.
    int x1, y1, x2, y2;
};

constexpr std::array<LineSpec, 10> Lines{{
    {"Line1", 0, 480, 8160, 480},
    {"Line5", 0, 1200, 7680, 1200},
    {"Line6", 0, 1920, 7680, 1920},
    {"Line7", 0, 2640, 7680, 2640},
    {"Line8", 0, 3360, 7680, 3360},
    {"Line9", 0, 4080, 7680, 4080},
    {"Line10", 0, 4800, 7680, 4800},
    {"Line3", 2640, 0, 2640, 4800},
    {"Line4", 4080, 0, 4080, 4800},
    {"Line2", 5640, 0, 5640, 4800},
}};

// The keyboard focus order of the buttons, by name.
constexpr std::array<const char*, 14> FocusOrder{"Osta1", "Myy1",  "Kuukausi", "Osta2",   "Myy2",
                                                 "Myy3",  "osta3", "Osta4",    "myy4",    "Osta5",
                                                 "Myy5",  "osta6", "myy6",     "Command1"};

} // namespace

// Builds the whole board in an order that matters. Children made later lie above earlier ones, so
// pictures, lines, labels and buttons follow each other. The focus order looks the buttons up by
// name and therefore needs them to exist, and the first showState writes through the label and
// button pointers gathered on the way, so it comes last.
Form2::Form2(Windows& windows, market::RandomSource& random)
    : GameWindow(windows, WindowId::Form2, twipsSize(7695, 5715), twipsPoint(2925, 2355),
                 FrameClose::EndProgram),
      random_(random), requests_(windows) {
    auto* menuBar = new QMenuBar(this);
    QMenu* gameMenu = menuBar->addMenu(QStringLiteral("&Peli"));
    gameMenu->setObjectName(QStringLiteral("mnuPeli"));
    QAction* helpAction = gameMenu->addAction(QStringLiteral("&Helppi"));
    helpAction->setObjectName(QStringLiteral("mnuHelppi"));
    helpAction->setShortcut(Qt::Key_F1);
    QAction* quitAction = gameMenu->addAction(QStringLiteral("&Lopetus"));
    quitAction->setObjectName(QStringLiteral("mnuLopetus"));
    quitAction->setShortcut(Qt::Key_F12);
    // The actions are added to the window as well as to the menu, which ties F1 and F12 to the
    // window itself, whichever of its controls has the focus.
    for (QAction* action : {helpAction, quitAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    // The controls below are made as children of the widget returned here, not of the window, so
    // their places count from its corner.
    QWidget* board = attachMenuBar(menuBar);

    // Pictures and lines lie lowest, then the labels, then the buttons.
    makePicture(board, QStringLiteral("Image1"), twipsPoint(1920, 4920),
                pictures::Picture::SmallBanner);
    for (std::size_t row = 0; row < market::CompanyCount; ++row) {
        const market::RowControls& names = market::CompanyTable[row].controls;
        // Both arrows of a row share one place; the state's flags decide which of them is seen.
        const QPoint arrowPlace = cell(ArrowColumn, row).topLeft();
        rows_[row].fallArrow = makePicture(board, toQString(names.fallArrow), arrowPlace,
                                           pictures::Picture::FallArrow);
        rows_[row].riseArrow = makePicture(board, toQString(names.riseArrow), arrowPlace,
                                           pictures::Picture::RiseArrow);
    }
    for (const LineSpec& line : Lines)
        makeLine(board, toQString(line.name), twipsPoint(line.x1, line.y1),
                 twipsPoint(line.x2, line.y2));

    for (const LabelSpec& label : HeaderLabels)
        makeLabel(board, toQString(label.name),
                  twipsRect(label.x, label.y, label.width, label.height), toQString(label.text),
                  label.face, label.look);
    // The loop keeps no pointers, so the money field is fetched by name. The search goes through
    // nested children too, which is needed because the label's parent is the board widget. If the
    // name in the table changed without this one, money_ would be null when showState uses it.
    money_ = findChild<QLabel*>(QStringLiteral("Raha"));

    for (std::size_t row = 0; row < market::CompanyCount; ++row) {
        const market::Company& company = market::CompanyTable[row];
        const RowNames& names = RowLabels[row];
        makeLabel(board, toQString(names.name), cell(NameColumn, row), toQString(company.name),
                  Face::Comic1575);
        // Price and holding begin empty; showState fills them at the end of the constructor.
        rows_[row].price =
            makeLabel(board, toQString(company.controls.price), cell(PriceColumn, row), QString(),
                      Face::Comic12, LabelLook::Field);
        makeLabel(board, toQString(names.euro), cell(EuroColumn, row), QStringLiteral("€"),
                  Face::Sans135);
        rows_[row].holding =
            makeLabel(board, toQString(company.controls.holding), cell(HoldingColumn, row),
                      QString(), Face::Comic12, LabelLook::Field);
        makeLabel(board, toQString(names.unit), cell(UnitColumn, row), QStringLiteral("Kpl"),
                  Face::Comic12);
    }

    // Holds the board pointer by value and gives every button the same face; makeButton leaves the
    // placing to its caller.
    auto makePlacedButton = [board](const QString& name, QRect rect, const QString& caption) {
        QPushButton* button = makeButton(board, name, caption, Face::Comic12);
        button->setGeometry(rect);
        return button;
    };
    for (std::size_t row = 0; row < market::CompanyCount; ++row) {
        const market::RowControls& names = market::CompanyTable[row].controls;
        rows_[row].buy =
            makePlacedButton(toQString(names.buy), cell(BuyColumn, row), QStringLiteral("Osta"));
        rows_[row].sell =
            makePlacedButton(toQString(names.sell), cell(SellColumn, row), QStringLiteral("Myy"));
    }
    QPushButton* quitButton = makePlacedButton(
        QStringLiteral("Command1"), twipsRect(0, 4920, 1815, 735), QStringLiteral("Lopetus"));
    QPushButton* monthButton =
        makePlacedButton(QStringLiteral("Kuukausi"), twipsRect(5760, 4920, 1815, 735),
                         QStringLiteral("Seuraava kuukausi"));

    for (std::size_t row = 0; row < market::CompanyCount; ++row) {
        // The row is captured by value, so each button keeps its own index after the loop has
        // moved on.
        connect(rows_[row].buy, &QPushButton::clicked, this, [this, row] { buy(row); });
        connect(rows_[row].sell, &QPushButton::clicked, this, [this, row] { sell(row); });
    }
    connect(monthButton, &QPushButton::clicked, this, &Form2::nextMonth);
    connect(quitButton, &QPushButton::clicked, this, [this] { this->windows().end(); });
    connect(quitAction, &QAction::triggered, this, [this] { this->windows().end(); });
    connect(helpAction, &QAction::triggered, this,
            [this] { this->windows().show(WindowId::helppi); });

    std::vector<QWidget*> focusOrder;
    // The lookup minds upper and lower case, so the list must spell names exactly as the buttons
    // have them, such as `osta3` beside `Osta4`. A name that matches no button would put a null
    // pointer into the order.
    for (const char* name : FocusOrder)
        focusOrder.push_back(findChild<QPushButton*>(toQString(name)));
    setFocusOrder(std::move(focusOrder));

    showState();
}

// The rule changes only the state; the controls follow when showState copies it to them. A sale
// works the same way.
void Form2::buy(std::size_t row) {
    market::buy(state_, row);
    showState();
}

void Form2::sell(std::size_t row) {
    market::sell(state_, row);
    showState();
}

void Form2::nextMonth() {
    // The step gets the state to change, the source of its draws and the object that takes its
    // requests; the controls are rewritten here only once it has returned.
    market::monthStep(state_, random_, requests_);
    showState();
}

// Copies the state to the controls, never the other way. It rewrites every row each time, so
// callers need not know what a rule changed, and calling it again with the same state shows the
// same board.
void Form2::showState() {
    money_->setText(toQString(state_.money));
    for (std::size_t row = 0; row < market::CompanyCount; ++row) {
        const market::CompanyRow& state = state_.rows[row];
        // The window's own type, holding pointers to widgets; market::RowControls in the
        // constructor holds their names.
        RowControls& controls = rows_[row];
        controls.price->setText(toQString(state.price));
        controls.holding->setText(toQString(state.holding));
        // Whether a trade is possible is decided in the state; the button only mirrors the flag,
        // and a disabled button sends no click to buy or sell.
        controls.buy->setEnabled(state.buyEnabled);
        controls.sell->setEnabled(state.sellEnabled);
        controls.fallArrow->setVisible(state.fallArrowVisible);
        controls.riseArrow->setVisible(state.riseArrowVisible);
    }
}

} // namespace screens
