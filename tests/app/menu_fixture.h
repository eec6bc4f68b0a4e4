#pragma once

#include <SDL.h>

#include <string>

#include "base/cp1251.h"
#include "tests/support/fake_file_dialog.h"
#include "tests/support/scratch_dir.h"
#include "tests/app/window_fixture.h"

// A shown main window with the real containers and a fake file dialog, driven tick by tick
// with presses on the overlay and typed characters.
class TMenuTest : public TWindowTest {
protected:
  void SetUp() override {
    Form = MakeForm();
    Form->FormShow();
    ASSERT_EQ(Form->LoadError(), 0);
    auto dialogs = std::make_unique<TFakeFileDialog>();
    Dialogs = dialogs.get();
    Form->UseFileDialogs(std::move(dialogs));
    Form->CaptureFrames(true);
  }

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) Form->Tick();
  }

  // A press in the middle of the open screen's button, then the ticks of its pressed look.
  template <class TButton>
  void Click(TButton button) {
    ASSERT_TRUE(PressMenuButton(*Form, button)) << static_cast<int>(button);
    Ticks(TSefraDXButton::PressedLookTicks);
  }

  template <class TButton>
  TWidgetState StateOf(TButton button) {
    const TSefraDXButton* shown = MenuButtonOf(*Form, button);
    return shown ? shown->State() : TWidgetState::wsNormal;
  }

  void Type(const std::string& utf8) {
    for (char c : Cp1251(utf8)) Form->FormKeyPress(static_cast<std::uint8_t>(c));
  }

  // A key for a loop that reads SDL's queue itself: a modal dialog's.
  void PushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = Form->Window().Id();
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
  }

  std::unique_ptr<TfmMain> Form;
  TFakeFileDialog* Dialogs = nullptr;
};
