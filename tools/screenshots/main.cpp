// thousand-screenshots OUTDIR: the pictures of the README, made by the real window headless with
// a fixed generator, so that a change of the art or the layout shows in them and nothing else does.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <chrono>
#include <thread>
#include <string>

#include "app/main_form.h"
#include "base/catalogue.h"
#include "base/cp1251.h"
#include "base/language_files.h"
#include "game/random.h"
#include "platform/api/clock.h"
#include "platform/dialogs/file_dialog_ingame.h"
#include "platform/desktop/silent_services.h"
#include "tools/assetgen/image_files.h"
#include "tools/screenshots/drawn_language_check.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kSeed = 20261210;

// Time moves only with the ticks, so a run does not depend on how fast the machine paints.
class TSteppedClock final : public IClock {
public:
  std::uint32_t Milliseconds() const override { return Now; }
  std::uint32_t Now = 1000;
};

// One shown window on the built data, silent, with its own generator.
class TScene {
public:
  // The network screen shows an address of the screenshot's own, not this machine's.
  TScene()
      : Form(std::make_unique<TfmMain>(TDesktopServices{.Messages = Messages,
                                                        .Sound = Sound,
                                                        .Links = Links,
                                                        .Clock = Clock,
                                                        .Folder = THOUSAND_RUNTIME_DIR,
                                                        .NetworkAddress = "192.168.1.20"})) {
    Form->FormShow();
    Form->CaptureFrames(true);
  }
  bool Loaded() const { return Form->LoadError() == 0; }

  void Tick() {
    Clock.Now += TfmMain::TickMs;
    Form->Tick();
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) Tick();
  }
  void AddPlayer(const char* utf8Name, std::uint8_t kind) {
    TPlayer player;
    player.FName = Cp1251(utf8Name);
    player.FKind = kind;
    Form->ArrangeGame([&](TNetTableLoop& loop) {
      loop.Game().AddPlayer(player);
      loop.Game().UpdateButtons();
    });
  }
  void ClickMenuZone(const TRect& zone) {
    const TPlace middle = MiddleOf(zone);
    Form->DXDrawMenuMouseDown(TMouseButton::mbLeft, middle.X, middle.Y);
  }
  void Type(const char* utf8) {
    for (char c : Cp1251(utf8)) Form->FormKeyPress(static_cast<std::uint8_t>(c));
  }

  TSeededRandom Random{kSeed};
  TRandomScope RandomScope{Random};
  TSilence Sound;
  TNoLinks Links;
  TPrintedMessages Messages;
  TMessageBoxScope MessageScope{Messages};
  TSteppedClock Clock;
  std::unique_ptr<TfmMain> Form;
};

bool WritePng(const fs::path& file, const TImage& image) {
  std::ofstream out(file, std::ios::binary);
  out << EncodePng(image);
  return static_cast<bool>(out);
}

TImage FrameOf(TScene& scene) {
  scene.Tick();
  return scene.Form->LastFrame();
}

TImage MainMenu(TScene& scene) {
  scene.Form->SetScreen(TScreenKind::skMainMenu);
  return FrameOf(scene);
}

// The players' names of the pictures, as a player of that language would type them.
const char* Named(const char* russian, const char* english) {
  return LanguageInUse() == TLanguage::English ? english : russian;
}

TImage Players(TScene& scene) {
  for (const char* name : {Named("Петя", "Pete"), Named("Маша", "Mary"), Named("Коля", "Nick")})
    scene.AddPlayer(name, PlayerKindHuman);
  for (const char* name : {Named("Робот1", "Robot1"), Named("Робот2", "Robot2"), Named("Робот3", "Robot3")})
    scene.AddPlayer(name, PlayerKindComputer);
  scene.Form->SetScreen(TScreenKind::skPlayers);
  scene.ClickMenuZone(TPlayersZones::KindLine);
  scene.ClickMenuZone(TPlayersZones::Row(2));
  return FrameOf(scene);
}

TImage Options(TScene& scene) {
  scene.Form->SetScreen(TScreenKind::skOptions);
  return FrameOf(scene);
}

TImage Network(TScene& scene) {
  scene.Form->SetScreen(TScreenKind::skNetwork);
  scene.ClickMenuZone(TNetworkZones::AddressField);
  scene.Type("192.168.1.10");
  return FrameOf(scene);
}

// The drawn load dialog over a folder of saved games, on its own.
TImage FileDialog(TScene& scene) {
  const fs::path folder = fs::temp_directory_path() / ("thousand-screenshots-" + std::to_string(getpid()));
  fs::create_directories(folder);
  for (int i = 0; i < 12; ++i) std::ofstream(folder / ("g" + std::to_string(10 + i) + ".sav")) << "x";
  TInGameFileDialog dialog(scene.Form->Window(), scene.Form->Sprites(), scene.Form->Letters());
  dialog.Open({false, TrUtf8("Чтение игры"), TrUtf8("Файлы записи"), "sav", folder.string()});
  TSurface frame;
  frame.SetSize(TInGameFileDialog::Width, TInGameFileDialog::Height);
  dialog.Draw(frame);
  fs::remove_all(folder);
  TImage image{frame.Width(), frame.Height(), {}};
  image.Pixels.resize(static_cast<std::size_t>(frame.Width()) * frame.Height());
  frame.ReadPixels(image.Pixels.data());
  return image;
}

// Two computers and a person who throws on until 150 points or two free dice. Gives the
// table in the middle of the person's turn (dice kept, the choice at hand) and at the win.
struct TGamePictures {
  TImage Play;
  TImage Win;
};

bool PersonMayAct(const TGame& game, const TGameLoop& loop) {
  const TPlayer* player = game.CurrentPlayer();
  return !game.GameOver() && player && player->FKind == PlayerKindHuman && !game.DiceMoving() &&
         !game.ThrowPending() && game.PassDelay() == 0 && loop.AutoPressDelay() == 0 && game.MessagePhase() == 0 &&
         game.Buttons()[TTableButtons::Throw].State() == TButtonState::Normal;
}

TGamePictures WholeGame(TScene& scene) {
  scene.AddPlayer(Named("Робот А", "Robot A"), PlayerKindComputer);
  scene.AddPlayer(Named("Вы", "You"), PlayerKindHuman);
  scene.AddPlayer(Named("Робот Б", "Robot B"), PlayerKindComputer);
  TfmMain& form = *scene.Form;
  const TGame& game = form.Game();
  TGamePictures pictures;
  const auto step = [&] {
    scene.Clock.Now += TfmMain::TickMs;
    form.DXTimerTimer();
  };
  // A pressed button acts when its pressed look has been shown.
  form.FormKeyDown(VkF2);
  if (game.Buttons()[TTableButtons::Start].State() != TButtonState::Pressed) return pictures;
  for (int tick = 0; tick < 100 && game.GameOver(); ++tick) step();
  for (int tick = 0; tick < 200000 && !game.GameOver(); ++tick) {
    if (PersonMayAct(game, form.Loop())) {
      if (pictures.Play.Pixels.empty() && game.AnyKept() && game.TurnScore() > 0) pictures.Play = FrameOf(scene);
      const bool record = game.Buttons()[TTableButtons::Record].State() == TButtonState::Normal &&
                          (game.TurnScore() >= 150 || game.FreeDiceCount() <= 2);
      form.FormKeyDown(record ? VkEnter : VkSpace);
    }
    step();
  }
  scene.Ticks(400);  // the scores finish counting
  pictures.Win = FrameOf(scene);
  return pictures;
}

// The statistics of the game just played, each page once the records' thread has read them,
// and the game's score sheet.
struct TStatisticsPictures {
  TImage Players;
  TImage Records;
  TImage Dice;
  TImage Sheet;
};

TImage StatisticsPage(TScene& scene, TStatisticsButton tab) {
  TfmMain& form = *scene.Form;
  const TPlace middle = MiddleOf(ButtonBox(*form.MenuButtons().GetButton(static_cast<int>(tab))));
  form.DXDrawMenuMouseDown(TMouseButton::mbLeft, middle.X, middle.Y);
  scene.Ticks(20);  // the tab's pressed look, then the page
  return FrameOf(scene);
}

TStatisticsPictures Statistics(TScene& scene) {
  TfmMain& form = *scene.Form;
  TStatisticsPictures pictures;
  form.FormKeyDown(VkS);
  if (form.CurrentScreen() != TScreenKind::skStatistics) return pictures;
  scene.Ticks(2);
  pictures.Sheet = FrameOf(scene);
  form.SetScreen(TScreenKind::skMainMenu);
  form.SetScreen(TScreenKind::skStatistics);
  for (int wait = 0; wait < 5000 && !form.Screens().Statistics.Reading(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    scene.Tick();
  }
  if (!form.Screens().Statistics.Reading()) return pictures;
  pictures.Players = FrameOf(scene);
  pictures.Records = StatisticsPage(scene, TStatisticsButton::RecordsPage);
  pictures.Dice = StatisticsPage(scene, TStatisticsButton::DicePage);
  return pictures;
}

}  // namespace

int main(int argc, char** argv) {
  const bool english = argc == 4 && std::string(argv[1]) == "--lang" && std::string(argv[2]) == "en";
  if (argc != 2 && !english) {
    std::fprintf(stderr, "usage: thousand-screenshots [--lang en] OUTDIR\n");
    return 2;
  }
  const fs::path out = argv[argc - 1];
  // Before any thread: the English catalogue is looked up through the process's environment.
  if (english) UseLanguage(TLanguage::English, CatalogueFolder(THOUSAND_RUNTIME_DIR));
  std::optional<TDrawnLanguageCheck> languageCheck;
  if (english) languageCheck.emplace();
  std::error_code error;
  fs::create_directories(out, error);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "thousand-screenshots: %s\n", SDL_GetError());
    return 1;
  }
  int failures = 0;
  const auto save = [&](const char* name, const TImage& image) {
    if (image.Pixels.empty() || !WritePng(out / name, image)) {
      std::fprintf(stderr, "thousand-screenshots: %s not made\n", name);
      ++failures;
    }
  };
  const auto shoot = [&](const char* name, const std::function<TImage(TScene&)>& make) {
    TScene scene;
    if (languageCheck) languageCheck->ReadWith(&scene.Form->Letters());
    save(name, scene.Loaded() ? make(scene) : TImage{});
  };
  shoot("menu-main.png", MainMenu);
  shoot("menu-players.png", Players);
  shoot("menu-options.png", Options);
  shoot("menu-network.png", Network);
  shoot("menu-file-dialog.png", FileDialog);
  {
    TScene scene;
    if (languageCheck) languageCheck->ReadWith(&scene.Form->Letters());
    const TGamePictures game = scene.Loaded() ? WholeGame(scene) : TGamePictures{};
    save("table-play.png", game.Play);
    save("table-win.png", game.Win);
    const TStatisticsPictures statistics = scene.Loaded() ? Statistics(scene) : TStatisticsPictures{};
    save("stats-players.png", statistics.Players);
    save("stats-records.png", statistics.Records);
    save("stats-dice.png", statistics.Dice);
    save("stats-sheet.png", statistics.Sheet);
  }
  if (languageCheck) {
    languageCheck->ReadWith(nullptr);
    for (const std::string& fault : languageCheck->Faults()) {
      std::fprintf(stderr, "thousand-screenshots: %s\n", fault.c_str());
      ++failures;
    }
  }
  SDL_Quit();
  return failures == 0 ? 0 : 1;
}
