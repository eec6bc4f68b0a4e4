/*
 * Keeps one autosave file in step with a local game in play. Keep writes the game's saved bytes
 * when they change, and deletes the file once the game is over, networked or has no players.
 * Restore loads the file back into a game, and ChangesSavedGame tells which step events alter what
 * would be saved.
 */
#include "game/autosave.h"

#include <filesystem>
#include <system_error>

#include "game/message_texts.h"
#include "game/reported_files.h"

// A file whose existence cannot be checked counts as absent.
TAutosave::TAutosave(std::string fileName) : FFileName(std::move(fileName)) {
  std::error_code error;
  FFilePresent = !FFileName.empty() && std::filesystem::exists(FFileName, error);
}

void TAutosave::Keep(const TGame& game) {
  // FKeeping makes a Keep reached while another is running do nothing.
  if (FFileName.empty() || FKeeping) return;
  FKeeping = true;
  const bool inPlay = !game.GameOver() && !game.NetGame() && game.Players().Count() > 0;
  if (!inPlay) {
    Remove();
  } else if (const std::optional<std::string> bytes = game.SavedGameBytes(); bytes && bytes != FKept && !FWriteFailed) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(FFileName).parent_path(), error);
    if (WriteFileReported(FFileName, *bytes)) {
      FKept = bytes;
      FFilePresent = true;
    } else {
      FWriteFailed = true;
    }
  }
  FKeeping = false;
}

bool TAutosave::Restore(TGame& game) {
  if (!FFilePresent) return false;
  if (game.LoadGameWithReason(FFileName) != TSavedGameError::None || game.GameOver()) {
    game.SetMessage(StartMessage());
    return false;
  }
  // Remembering the loaded bytes keeps the next Keep from writing the same game back.
  FKept = game.SavedGameBytes();
  const TPlayer* player = game.CurrentPlayer();
  game.SetMessage(RestoredGameMessage(player ? player->FName : std::string()));
  return true;
}

void TAutosave::Remove() {
  if (!FFilePresent) return;
  std::error_code error;
  std::filesystem::remove(FFileName, error);
  FFilePresent = false;
  // Clearing FKept lets the next game in play be written even if its bytes match the removed
  // file's.
  FKept.reset();
}

bool ChangesSavedGame(const TStepEvents& events) {
  // A settled throw that did not score loses the turn, which changes the saved game too.
  const bool turnLost = events.Settled && events.Outcome != TThrowOutcome::Scored;
  return events.GameStarted || events.GameWon || events.TurnRecorded || events.TurnPassed || turnLost;
}
