// The board: lays out the grid of companies and runs one rule per click.
#include "BoardWindow.h"

#include "CompanyControlNames.h"
#include "MessageWindowTexts.h"
#include "market/MonthRecord.h"
#include "market/Trading.h"
#include "screens/speech/Announcer.h"
#include "screens/speech/BoardSpeech.h"
#include "screens/widgets/FieldLabel.h"
#include "screens/widgets/QtText.h"
#include "screens/widgets/Twips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace screens {

namespace {

using pictures::Picture;

// The lines between the rows and bands, then the header row; a later row lies
// above an earlier one. `Label1` comes first so that `Label3(0)` and `Raha`
// lie above it, and `Raha` last so that the euro sign, which overlaps it by a
// pixel, leaves the money field whole.
// clang-format off
constexpr std::array<ControlRow, 16> Grid{{
    {"Line1", Kind::Line, {0, 480, 8160, 0}},
    {"Line5", Kind::Line, {0, 1200, 7680, 0}},
    {"Line6", Kind::Line, {0, 1920, 7680, 0}},
    {"Line7", Kind::Line, {0, 2640, 7680, 0}},
    {"Line8", Kind::Line, {0, 3360, 7680, 0}},
    {"Line9", Kind::Line, {0, 4080, 7680, 0}},
    {"Line10", Kind::Line, {0, 4800, 7680, 0}},
    {"Line3", Kind::Line, {2640, 0, 0, 4800}},
    {"Line4", Kind::Line, {4080, 0, 0, 4800}},
    {"Line2", Kind::Line, {5640, 0, 0, 4800}},
    {"Label7", Kind::Label, {0, 0, 2175, 375}, "Yhtiö:", {}, 0, Face::Comic1575},
    {"Label5", Kind::Label, {2760, 0, 1095, 375}, "Kurssi:", {}, 0, Face::Comic1425},
    {"Label6", Kind::Label, {4200, 0, 1335, 375}, "Omistus:", {}, 0, Face::Comic1425},
    {"Label1", Kind::Label, {5760, 0, 2175, 375}, "Rahat:"},
    {"Label3(0)", Kind::Label, {7440, 0, 375, 375}, "€", {}, 0, Face::Sans135},
    {BoardWindow::MoneyField, Kind::Label, {6480, 0, 975, 375}, "", {"Rahat", "Rahasi euroina"}, 0, Face::Comic12,
     Look::Field},
}};
// clang-format on

// A column of the company rows: its control as it stands in the first row.
// The board's row table names it and gives a button its focus place; "%1" in
// its texts stands for the company's name.
struct Column {
    std::string_view CompanyControlNames::*name;
    ControlRow control;
    int CompanyControlNames::*focus = nullptr;
};

constexpr int RowPitch = 720;

// clang-format off
constexpr std::array<Column, 9> Columns{{
    {&CompanyControlNames::fallArrow,
     {"", Kind::Picture, {2160, 600, 480, 480}, Picture::FallArrow,
      {"%1:n kurssi laski", "Kurssi laski viime kuussa"}}},
    {&CompanyControlNames::riseArrow,
     {"", Kind::Picture, {2160, 600, 480, 480}, Picture::RiseArrow,
      {"%1:n kurssi nousi", "Kurssi nousi viime kuussa"}}},
    {&CompanyControlNames::name, {"", Kind::Label, {0, 600, 2175, 495}, "%1", {}, 0, Face::Comic1575}},
    {&CompanyControlNames::price,
     {"", Kind::Label, {2760, 600, 855, 375}, "",
      {"%1:n kurssi", "Yhden osakkeen hinta euroina"}, 0, Face::Comic12, Look::Field}},
    {&CompanyControlNames::euro, {"", Kind::Label, {3720, 600, 255, 375}, "€", {}, 0, Face::Sans135}},
    {&CompanyControlNames::holding,
     {"", Kind::Label, {4320, 600, 735, 375}, "",
      {"%1:n omistus", "Omistamiesi osakkeiden määrä kappaleina"}, 0, Face::Comic12, Look::Field}},
    {&CompanyControlNames::unit, {"", Kind::Label, {5160, 600, 375, 375}, "Kpl"}},
    {&CompanyControlNames::buy,
     {"", Kind::Button, {5760, 600, 855, 375}, "Osta",
      {"Osta %1", "Ostaa yhden osakkeen kurssin hinnalla"}},
     &CompanyControlNames::buyFocus},
    {&CompanyControlNames::sell,
     {"", Kind::Button, {6720, 600, 855, 375}, "Myy",
      {"Myy %1", "Myy yhden osakkeen kurssin hinnalla"}},
     &CompanyControlNames::sellFocus},
}};
// clang-format on

// The bottom strip.
// clang-format off
constexpr std::array<ControlRow, 3> BottomStrip{{
    {"Image1", Kind::Picture, {1920, 4920, 3750, 750}, Picture::SmallBanner,
     {"Kurssiralli", "Pelin nimi"}},
    {BoardWindow::QuitButton, Kind::Button, {0, 4920, 1815, 735}, "Lopetus", {"", "Lopettaa pelin"}, 14},
    {BoardWindow::MonthButton, Kind::Button, {5760, 4920, 1815, 735}, "Seuraava kuukausi",
     {"", "Siirtää peliä kuukauden eteenpäin: kurssit muuttuvat"}, 3},
}};
// clang-format on

// The text with "%1" standing for the company's name.
std::string withCompany(std::string_view text, std::string_view company) {
    std::string made(text);
    if (const std::size_t at = made.find("%1"); at != std::string::npos)
        made.replace(at, 2, company);
    return made;
}

// The board's whole table: the grid, one row of every column per company,
// and the bottom strip. Built once; it keeps the texts it makes.
const std::vector<ControlRow>& boardTable() {
    static std::deque<std::string> texts;
    static const std::vector<ControlRow> table = [] {
        std::vector<ControlRow> rows(Grid.begin(), Grid.end());
        for (std::size_t company = 0; company < market::CompanyCount; ++company) {
            const CompanyControlNames& names = CompanyControls[company];
            const std::string_view companyName = market::CompanyTable[company].name;
            for (const Column& column : Columns) {
                ControlRow row = column.control;
                row.name = names.*column.name;
                row.box.y += RowPitch * int(company);
                if (const auto* text = std::get_if<std::string_view>(&row.content))
                    row.content =
                        std::string_view(texts.emplace_back(withCompany(*text, companyName)));
                row.reader.name = texts.emplace_back(withCompany(row.reader.name, companyName));
                if (column.focus)
                    row.focus = names.*column.focus;
                rows.push_back(row);
            }
        }
        rows.insert(rows.end(), BottomStrip.begin(), BottomStrip.end());
        return rows;
    }();
    return table;
}

// The window that comes to the front in a month with this news, and says it.
WindowId frontAfter(const market::MonthNews& news) {
    switch (news.outcome) {
    case market::Outcome::Loss:
        return WindowId::Loss;
    case market::Outcome::Win:
        return WindowId::Win;
    case market::Outcome::None:
        break;
    }
    return news.bankrupt.empty() ? WindowId::Board : WindowId::Bankruptcy;
}

} // namespace

BoardWindow::BoardWindow(WindowOperations& windows, std::unique_ptr<market::RandomSource> random)
    : GameWindow(windows, WindowId::Board, twipsSize(7695, 5715), twipsPoint(2925, 2355),
                 FrameClose::EndProgram),
      random_(std::move(random)), requests_(windows) {
    auto* menuBar = new QMenuBar(this);
    QMenu* gameMenu = menuBar->addMenu(QStringLiteral("&Peli"));
    gameMenu->setObjectName(toQString(GameMenu));
    QAction* helpAction = gameMenu->addAction(QStringLiteral("&Helppi"));
    helpAction->setObjectName(toQString(HelpItem));
    helpAction->setShortcut(Qt::Key_F1);
    QAction* quitAction = gameMenu->addAction(QStringLiteral("&Lopetus"));
    quitAction->setObjectName(toQString(QuitItem));
    quitAction->setShortcut(Qt::Key_F12);
    for (QAction* action : {helpAction, quitAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    addControls(attachMenuBar(menuBar), boardTable());

    money_ = control<QLabel>(MoneyField);
    for (std::size_t company = 0; company < market::CompanyCount; ++company) {
        const CompanyControlNames& names = CompanyControls[company];
        companies_[company] = {control<FieldLabel>(names.price), control<QLabel>(names.holding),
                               control<QPushButton>(names.buy),  control<QPushButton>(names.sell),
                               control<QLabel>(names.fallArrow), control<QLabel>(names.riseArrow)};
        connect(companies_[company].buy, &QPushButton::clicked, this,
                [this, company] { buy(company); });
        connect(companies_[company].sell, &QPushButton::clicked, this,
                [this, company] { sell(company); });
    }
    connect(control<QPushButton>(MonthButton), &QPushButton::clicked, this,
            &BoardWindow::nextMonth);
    connect(control<QPushButton>(QuitButton), &QPushButton::clicked, this,
            [this] { this->windows().end(); });
    connect(quitAction, &QAction::triggered, this, [this] { this->windows().end(); });
    connect(helpAction, &QAction::triggered, this,
            [this] { this->windows().show(WindowId::Help); });

    showState();
    Announcer::of(*this).announce(toQString(boardSentence(state_)));
}

void BoardWindow::buy(std::size_t company) {
    market::buy(state_, company);
    showState();
    Announcer::of(*this).announce(toQString(tradeSentence(state_, company, Trade::Bought)));
}

void BoardWindow::sell(std::size_t company) {
    market::sell(state_, company);
    showState();
    Announcer::of(*this).announce(toQString(tradeSentence(state_, company, Trade::Sold)));
}

void BoardWindow::nextMonth() {
    const market::MonthNews news = market::recordedMonthStep(state_, *random_, requests_);
    showState();
    QWidget* front = windows().find(frontAfter(news));
    // The outcome's text stays in the month's sentence even where its window
    // reads it as it opens: a screen reader may read only the window's
    // focused button, and the player must hear how the game ended.
    Announcer::of(front ? *front : *this)
        .announce(toQString(monthSentence(state_, news, MessageWindowTexts)));
}

void BoardWindow::showState() {
    money_->setText(toQString(state_.money));
    for (std::size_t company = 0; company < market::CompanyCount; ++company) {
        const market::CompanyRow& state = state_.rows[company];
        CompanyWidgets& controls = companies_[company];
        controls.price->setText(toQString(state.price));
        controls.price->setReaderAfterText(toQString(directionWord(state)));
        controls.holding->setText(toQString(state.holding));
        controls.buy->setEnabled(state.buyEnabled);
        controls.sell->setEnabled(state.sellEnabled);
        controls.fallArrow->setVisible(state.fallArrowVisible);
        controls.riseArrow->setVisible(state.riseArrowVisible);
    }
}

} // namespace screens
