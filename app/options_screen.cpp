/*
 * Runs the rule options screen. A constant table places one control for each game rule on one of
 * four pages. Open builds the buttons and the controls in row order, writes the game's rules into
 * the controls, locks the editing buttons in a network game where needed, and shows page 0. Step
 * acts on clicks. Apply reads the controls back into the game, and a network host sends the result
 * to every machine. Save and Load go through file dialogs and change only the controls. Controls
 * are found by their row index throughout.
 */
#include "app/options_screen.h"

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "app/menu_buttons.h"
#include "base/catalogue.h"
#include "game/game.h"
#include "game/option_table.h"
#include "gfx/check_box.h"
#include "gfx/letters.h"
#include "gfx/selector.h"
#include "gfx/surface_collection.h"
#include "gfx/up_down.h"
#include "net/net_table_loop.h"
#include "platform/dialogs/file_dialog.h"

namespace {

// Where a rule's control stands and what it says; its kind and range come from the rule.
struct TOptionControlPlace {
  const TOptionRule* Rule;
  const char* Label;
  int Page;
  int Left;
  // With a 15-pixel line, TopLines 2 and TopPixels 82 give a top of 2 * 15 + 82 = 112.
  int TopLines;  // top = TopLines * h + TopPixels, h being the font's line height
  int TopPixels;
  int Width;                                  // a selector's comes from its text
  std::span<const char* const> Choices = {};  // a choice's names, by value from its minimum
  const char* Name = nullptr;                 // the control's name where it is not the rule's key
};

// The names of each BARRELSTYPE value in order from its minimum. They stay untranslated here, and
// Tr turns them into text when the selector is built.
constexpr std::array kBarrelTypes{N_("БЕЗ БОЧКИ"), N_("\"ОЧКОВАЯ\""), N_("ОТКРЫТАЯ")};

// In creation order, which is also the order presses are offered and controls drawn.
constexpr std::array<TOptionControlPlace, OptionCount> kOptionControls{{
    // rule, label, page, left, top lines and pixels, width
    {FindOptionRule("ISHOLE1"),               N_("Есть ли 1-я яма"),         2,   14,  0,    72,    210},
    {FindOptionRule("HOLE1SCORE1"),           N_("Нижняя граница"),          2,   29,  1,    77,    225},
    {FindOptionRule("HOLE1SCORE2"),           N_("Верхняя граница"),         2,   29,  2,    82,    225},
    {FindOptionRule("ISHOLE2"),               N_("Есть ли 2-я яма"),         2,   14,  3,    102,   210},
    {FindOptionRule("HOLE2SCORE1"),           N_("Нижняя граница"),          2,   29,  4,    107,   225},
    {FindOptionRule("HOLE2SCORE2"),           N_("Верхняя граница"),         2,   29,  5,    112,   225},
    {FindOptionRule("BARRELSTYPE"),           N_("Тип бочки:"),              0,   14,  0,    74,    0, kBarrelTypes},
    {FindOptionRule("BARRELSSCORE"),          N_("Начало бочки"),            0,   14,  1,    72,    245},
    {FindOptionRule("BARRELSATTEMPT"),        N_("К-во попыток (точек)"),    0,   14,  2,    92,    245},
    {FindOptionRule("BARRELSCOUNT"),          N_("К-во бочек"),              0,   14,  3,    97,    245},
    {FindOptionRule("BARRELSDOWNSCORE"),      N_("Сумма списания"),          0,   14,  4,    102,   245},
    {FindOptionRule("ISONLYONEONBARREL"),     N_("Только 1 игрок на бочке"), 0,   14,  5,    122,   245},
    {FindOptionRule("OPENBARRELLIMIT"),       N_("К-во точек ограничено"),   0,   14,  6,    127,   245},
    {FindOptionRule("IS_BOLTS"),              N_("Болты включены"),          1,   14,  0,    72,    210, {}, "ISBOLTS"},
    {FindOptionRule("BOLTSTOGODOWN"),         N_("К-во болтов"),             1,   14,  1,    77,    245},
    {FindOptionRule("BOLTSDOWNSCORE"),        N_("Сумма списания"),          1,   14,  2,    82,    245},
    {FindOptionRule("ISBOLTSINHOLES"),        N_("Болты в ямах"),            1,   14,  3,    102,   245},
    {FindOptionRule("ISBOLTSBEFOREENTER"),    N_("Болты до открытия игры"),  1,   14,  4,    107,   245},
    {FindOptionRule("ISBOLTSONBARREL"),       N_("Болты на бочке"),          1,   14,  5,    112,   245},
    {FindOptionRule("NEEDENTERGAME"),         N_("Нужно открывать игру"),    3,   14,  0,    72,    245},
    {FindOptionRule("ENTERSCORE"),            N_("Сумма открытия"),          3,   29,  1,    77,    230},
    {FindOptionRule("DUMPTRUCKSCORE"),        N_("Самосвал"),                3,   14,  2,    97,    245},
    {FindOptionRule("ISMORE1000"),            N_("Надо больше 1000 очков"),  3,   14,  3,    102,   245},
    {FindOptionRule("OVERTAKINGSCORE"),       N_("Списание при обгоне"),     3,   14,  4,    107,   245},
    {FindOptionRule("NEEDDICEFORALLZARNIKS"), N_("5 кубиков обяз. бросать"), 3,   14,  5,    112,   245},
}};

// Every rule has one control, and every choice a name for each of its values.
static_assert([] {
  // Rows are matched to rules by address, so a rule with no row, or with two rows, fails the
  // build.
  for (const TOptionRule& rule : OptionRules) {
    int places = 0;
    for (const TOptionControlPlace& place : kOptionControls) places += place.Rule == &rule ? 1 : 0;
    if (places != 1) return false;
  }
  for (const TOptionControlPlace& place : kOptionControls) {
    const bool isChoice = place.Rule->Special == TOptionSpecial::Choice;
    // A row has choice names exactly when its rule is a choice, and it has Max - Min + 1 of them.
    // The three barrel names therefore need Max = Min + 2.
    if (isChoice != !place.Choices.empty()) return false;
    if (isChoice && place.Choices.size() != static_cast<std::size_t>(place.Rule->Max - place.Rule->Min + 1)) return false;
  }
  return true;
}());

enum class TControlKind { CheckBox, UpDown, Selector };
using enum TControlKind;

// Flags become check boxes, choice rules become selectors, and all other rules become up-downs
// with the rule's range and step.
TControlKind KindOf(const TOptionRule& rule) {
  if (rule.IsFlag()) return CheckBox;
  return rule.Special == TOptionSpecial::Choice ? Selector : UpDown;
}

std::string ControlName(const TOptionControlPlace& place) {
  // In the table, only the IS_BOLTS row gives its control another name, ISBOLTS.
  return place.Name != nullptr ? place.Name : std::string(place.Rule->Key);
}

// The controls are made in the table's order: a place's control is the one at its row.
TSefraDXClass* PlacedControl(const TSefraControlCollection& controls, const TOptionControlPlace& place) {
  // The index is the pointer difference from the table's start, so place must be a row of
  // kOptionControls itself, not a copy.
  return controls.GetControl(static_cast<int>(&place - kOptionControls.data()));
}

// A control's stops: an up-down's two arrows, or the whole of another control (a selector as
// far as its text goes). Those of a hidden control are there, empty, so the count never changes.
void AddControlStops(std::vector<TFocusStop>& stops, const TSefraDXClass* control, TControlKind kind, bool editable,
                     const TLettersCollection& letters) {
  // A missing or hidden control gives empty stops that cannot be pressed.
  const bool shown = control != nullptr && control->Visible();
  // A stop is pressable only when the control is shown, the rules may be edited, and the control
  // is in its normal state.
  const bool pressable = shown && editable && control->State() == TWidgetState::wsNormal;
  if (kind == UpDown) {
    const auto* upDown = static_cast<const TSefraUpDown*>(control);
    // An up-down always adds two stops, up then down, so the stop count stays the same whichever
    // page is shown.
    for (const TSefraDXButton* arrow : {shown ? &upDown->UpButton() : nullptr, shown ? &upDown->DownButton() : nullptr})
      stops.push_back({arrow ? ButtonBox(*arrow) : TRect{}, pressable && arrow->State() != TWidgetState::wsDisabled});
    return;
  }
  if (!shown) {
    stops.push_back({{}, false});
    return;
  }
  TRect box{control->Left(), control->Top(), control->Width(), control->Height()};
  // A selector's box is as wide as the text it shows now, so its stop follows the current choice.
  if (kind == Selector) box.Width = letters.TextWidth(static_cast<const TSefraSelector*>(control)->GetText());
  stops.push_back({box, pressable});
}

using enum TOptionsButton;

// A page's button, the icon drawn at the page's head, and its title.
struct TOptionsPage {
  TOptionsButton Button;
  const char* Icon;
  const char* Title;
};

// The index is the page number in kOptionControls' Page column: page 0 holds the barrel rows, 1
// the bolts, 2 the holes and 3 the rest.
constexpr std::array<TOptionsPage, 4> kOptionsPages{{
    {BarrelsPage, "BARREL", N_("&2БОЧКИ")},
    {BoltsPage, "BOLT", N_("&2БОЛТЫ")},
    {HolesPage, "SPADE", N_("&2ЯМЫ")},
    {OtherRulesPage, "SCORE", N_("&2РАЗНОЕ")},
}};

// The page buttons follow the five action buttons. The shown page's button is kept disabled.
constexpr TMenuButtonTable<TOptionsButton, 10> kOptionsButtons{{
    {ApplyRules, "BT_OK", "BT_OK|BT1_OK|BT2_OK", 274, 35},
    {Cancel, "BT_CANCEL", "BT_CANCEL1|BT_CANCEL2|BT_CANCEL3", 274, 67},
    {SaveRuleSet, "BT_SAVE", "BT_SAVE1|BT_SAVE2|BT_SAVE3", 274, 99},
    {LoadRuleSet, "BT_LOAD", "BT_LOAD1|BT_LOAD2|BT_LOAD3", 274, 131},
    {ResetRules, "BT_RESET", "BT_RESET1|BT_RESET2|BT_RESET3", 274, 163},
    {BarrelsPage, "BT_BARRELS", "BT_BARRELS1|BT_BARRELS2|BT_BARRELS3", 274, 208},
    {BoltsPage, "BT_BOLTS", "BT_BOLTS1|BT_BOLTS2|BT_BOLTS3", 274, 240},
    {HolesPage, "BT_YAMAS", "BT_YAMA1|BT_YAMA2|BT_YAMA3", 274, 272},
    {OtherRulesPage, "BT_RAZNOE", "BT_RAZNOE1|BT_RAZNOE2|BT_RAZNOE3", 274, 304},
    CloseBoxPlace(Close, 358, 6),
}};
static_assert(InEnumeratorOrder(kOptionsButtons));
constexpr const char* kBackground = "OPTIONS";
// An up-down's arrows: up, pressed, disabled and mask, then the same of the down arrow.
constexpr std::array<const char*, 8> kArrowImages{"UP1", "UP2", "UP3", "UPM", "DOWN1", "DOWN2", "DOWN3", "DOWNM"};

// A save or open request for rule-set files ending in st, starting in the dialog folder.
TFileDialogRequest RuleSetRequest(bool save, const std::string& folder) {
  return {save, save ? TrUtf8("Запись настроек") : TrUtf8("Чтение настроек"), TrUtf8("Файлы настроек"), "st", folder};
}

}  // namespace

void TOptionsScreen::BuildOptionControls() {
  // The controls are rebuilt on every opening, so the old ones are cleared first.
  FOptionControls->Clear();
  // The font's line height gives every control its height and, through TopLines, part of its top.
  const int h = Letters.LineHeight("1");
  for (const TOptionControlPlace& place : kOptionControls) {
    const TOptionRule& rule = *place.Rule;
    // For example, ENTERSCORE with h = 15 stands at 1 * 15 + 77 = 92.
    const int top = place.TopLines * h + place.TopPixels;
    const std::string label = Tr(place.Label);
    std::unique_ptr<TSefraDXClass> control;
    if (KindOf(rule) == CheckBox) {
      auto box = std::make_unique<TSefraCheckBox>(place.Left, top, place.Width, h);
      box->Caption = label;
      box->Letters = &Letters;
      control = std::move(box);
    } else if (KindOf(rule) == UpDown) {
      auto upDown = std::make_unique<TSefraUpDown>(place.Left, top, place.Width, h);
      upDown->Caption = label;
      upDown->Letters = &Letters;
      const auto& a = kArrowImages;
      upDown->SetButtonImages(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
      // The rule's range and step go with the control, so the values shown are the rule's own.
      upDown->SetMin(rule.Min);
      upDown->SetMax(rule.Max);
      upDown->Step = rule.Step;
      control = std::move(upDown);
    } else {
      auto selector = std::make_unique<TSefraSelector>(place.Left, top);
      selector->Caption = label;
      for (const char* choice : place.Choices) selector->Items.push_back(Tr(choice));
      selector->Letters = &Letters;
      selector->SetHeight(h);
      // The width is measured from the text the selector shows now; AddControlStops measures it
      // the same way.
      selector->SetWidth(Letters.TextWidth(selector->GetText()));
      control = std::move(selector);
    }
    control->SetImages(&Sprites);
    // Controls are added in table order, which PlacedControl relies on.
    FOptionControls->AddControl(ControlName(place), std::move(control));
  }
}

void TOptionsScreen::WriteOptionControls(const TGameOptions& options) {
  for (const TOptionControlPlace& place : kOptionControls) {
    TSefraDXClass* control = PlacedControl(*FOptionControls, place);
    // A row with no control is skipped.
    if (control == nullptr) continue;
    const TOptionRule& rule = *place.Rule;
    const std::int32_t value = rule.Get(options);
    if (KindOf(rule) == CheckBox) static_cast<TSefraCheckBox*>(control)->Checked = value != 0;
    if (KindOf(rule) == UpDown) static_cast<TSefraUpDown*>(control)->SetValue(value);
    // A selector's item is the value less the minimum: with Min 0, the value 2 picks the third
    // name.
    if (KindOf(rule) == Selector) static_cast<TSefraSelector*>(control)->ItemIndex = value - rule.Min;
  }
}

TGameOptions TOptionsScreen::ReadOptionControls() const {
  // The result starts as a default TGameOptions. Each rule is then set from its own control, and
  // the static_assert above guarantees every rule has one.
  TGameOptions options;
  for (const TOptionControlPlace& place : kOptionControls) {
    const TSefraDXClass* control = PlacedControl(*FOptionControls, place);
    if (control == nullptr) continue;
    const TOptionRule& rule = *place.Rule;
    std::int32_t value = 0;
    if (KindOf(rule) == CheckBox) value = static_cast<const TSefraCheckBox*>(control)->Checked ? 1 : 0;
    if (KindOf(rule) == UpDown) value = static_cast<const TSefraUpDown*>(control)->Value();
    // This reverses the write: item index plus minimum.
    if (KindOf(rule) == Selector) value = static_cast<const TSefraSelector*>(control)->ItemIndex + rule.Min;
    rule.Set(options, value);
  }
  return options;
}

TOptionsScreen::TOptionsScreen(const TScreenContext& context)
    : TScreenContext(context), FOptionControls(std::make_unique<TSefraControlCollection>()) {}

void TOptionsScreen::ShowOptionsPage(int page) {
  // A page out of range is ignored, and the page shown stays as it was.
  if (page < 0 || page >= static_cast<int>(kOptionsPages.size())) return;
  FOptionsPage = static_cast<std::uint8_t>(page);
  // All page buttons are set normal, then the chosen one is disabled. This marks the chosen page
  // and keeps its button from being pressed again.
  for (const TOptionsPage& each : kOptionsPages) MenuButton(Buttons, each.Button).SetState(TWidgetState::wsNormal);
  MenuButton(Buttons, kOptionsPages[page].Button).SetState(TWidgetState::wsDisabled);
  // All controls are hidden first; then only the rows of the chosen page are shown.
  for (int i = 0; i < FOptionControls->Count(); ++i) FOptionControls->GetControl(i)->SetVisible(false);
  for (const TOptionControlPlace& place : kOptionControls)
    if (place.Page == page)
      if (TSefraDXClass* control = PlacedControl(*FOptionControls, place)) control->SetVisible(true);
}

void TOptionsScreen::Open() {
  // The buttons must exist before Refresh and ShowOptionsPage set their states, and the controls
  // before WriteOptionControls fills them.
  BuildMenuButtons(Buttons, kOptionsButtons, &Sprites);
  BuildOptionControls();
  // Each opening shows the game's current rules, so edits not applied last time are lost.
  WriteOptionControls(Game.Options());
  Refresh();
  ShowOptionsPage(0);
}

void TOptionsScreen::Refresh() {
  // Only the machine that runs a network game, between games, changes its rules.
  if (!Game.NetGame()) return;
  // RulesEditable decides for all three buttons. Saving stays possible, since it only writes a
  // file.
  const bool mayChange = Game.RulesEditable();
  for (const TOptionsButton button : {ApplyRules, LoadRuleSet, ResetRules})
    MenuButton(Buttons, button).SetState(mayChange ? TWidgetState::wsNormal : TWidgetState::wsDisabled);
}

void TOptionsScreen::Step() {
  bool leave = false;
  // Clicks are looked at only when Tick returns true; the controls are updated every step either
  // way.
  if (Buttons.Tick()) {
    ForEachClicked<TOptionsButton>(Buttons, [&](TOptionsButton button) {
      switch (button) {
        case ApplyRules:
          // The game takes the shown values at once.
          Game.SetOptions(ReadOptionControls());
          // The rules travel to the others only when they join: a host that changes them between
          // games tells every machine, or they would score the next game by the old ones.
          if (Game.NetGame() && Game.NetHost())
            Host.TableLoop().SendGameMessage(gmRules, Game.OptionsToString(), ISession::ToAll);
          leave = true;
          break;
        case Cancel:
        case Close: leave = true; break;
        // Reset puts the game's current rules back into the controls, dropping any edits and any
        // loaded file.
        case ResetRules: WriteOptionControls(Game.Options()); break;
        case SaveRuleSet: SaveRules(); break;
        case LoadRuleSet: LoadRules(); break;
        case BarrelsPage:
        case BoltsPage:
        case HolesPage:
        case OtherRulesPage:
          // The pressed button's page is its row in kOptionsPages.
          for (int page = 0; page < static_cast<int>(kOptionsPages.size()); ++page)
            if (button == kOptionsPages[page].Button) ShowOptionsPage(page);
          break;
      }
    });
  }
  FOptionControls->Update();
  if (leave) {
    // The controls are dropped on leaving and rebuilt by the next Open.
    FOptionControls->Clear();
    Host.SetScreen(TScreenKind::skMainMenu);
  }
}

void TOptionsScreen::SaveRules() {
  const std::string file = Host.RunFileDialog(RuleSetRequest(true, DialogFolder));
  // A cancelled dialog gives an empty name, and nothing is written.
  if (file.empty()) return;
  // The shown values go to the file; the game's rules stay as they were.
  SaveOptions(file, ReadOptionControls());
}

void TOptionsScreen::LoadRules() {
  const std::string file = Host.RunFileDialog(RuleSetRequest(false, DialogFolder));
  if (file.empty()) return;
  // Only the controls show the file; the game's rules stay as they were.
  TGameOptions shown = Game.Options();
  // The file's values go into a copy of the game's rules; Apply is still needed to put them into
  // play.
  LoadOptions(file, shown);
  WriteOptionControls(shown);
}

void TOptionsScreen::MouseDown(int x, int y) {
  // A button takes the press first. The controls get it only while the rules may be edited, the
  // same test FocusStops uses.
  if (PressButtonAt(Buttons, x, y)) return;
  if (Game.RulesEditable()) FOptionControls->MouseDown(x, y, 0, 0);
}

std::vector<TFocusStop> TOptionsScreen::FocusStops() const {
  std::vector<TFocusStop> stops;
  for (const TOptionControlPlace& place : kOptionControls)
    AddControlStops(stops, PlacedControl(*FOptionControls, place), KindOf(*place.Rule), Game.RulesEditable(), Letters);
  AddButtonStops(stops, Buttons, kOptionsButtons);
  return stops;
}

void TOptionsScreen::Paint(TSurface& overlay) {
  if (const TSurface* back = Sprites.FindSurface(kBackground)) overlay.Draw(0, 0, *back, false);
  // FOptionsPage is checked before it is used as an index into the pages.
  if (FOptionsPage < kOptionsPages.size()) {
    const TOptionsPage& page = kOptionsPages[FOptionsPage];
    const TPlace icon = TOptionsZones::PageIcon;
    const TPlace title = TOptionsZones::PageTitle;
    if (const TSurface* picture = Sprites.FindSurface(page.Icon)) overlay.Draw(icon.X, icon.Y, *picture, true);
    Letters.DrawLine(overlay, title.X, title.Y, Tr(page.Title), TLetterAlign::laLeft, TLetterAlign::laCenter);
  }
  // The controls and then the buttons are drawn over the background and the page's head.
  FOptionControls->Draw(overlay, 0, 0);
  Buttons.Draw(overlay, 0, 0);
}

std::vector<std::string> TOptionsScreen::ArtNames() const {
  std::vector<std::string> names{kBackground};
  // Every page's icon is listed, shown or not, so the art check covers all of them.
  for (const TOptionsPage& page : kOptionsPages) names.push_back(page.Icon);
  names.insert(names.end(), kArrowImages.begin(), kArrowImages.end());
  AddArtNames(names, kOptionsButtons);
  return names;
}
