/*
 * Keeps the advice asked for with H and the win chances, turning the game's state into FView. Ask
 * records the moment the advice was asked for and requests the models. Step, run every step, drops
 * the advice once that moment changes, fills it once the models are ready, and refreshes the
 * chances when Happened has marked them due. The models are requested from every path that waits
 * on them.
 */
#include "app/advice_panel.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/catalogue.h"
#include "base/cp1251.h"
#include "game/game.h"
#include "game/game_loop.h"
#include "game/strong_advice.h"
#include "game/strong_models_builder.h"
#include "game/strong_player.h"

namespace {

// For example, 0.456 gives lround(45.6) = 46 and reads "46 %".
std::string Percent(double chance) { return std::to_string(std::lround(chance * 100)) + " %"; }

std::string AdviceText(const TStrongAdvice& advice) {
  const bool throwOn = advice.WantsThrow();
  // Only the line of the advised choice carries the &1 mark; without a record chance, the record
  // line says recording is not possible.
  const std::string throwLine = (throwOn ? Tr("&1бросить — ") : Tr("бросить — ")) + Percent(advice.Throw.value_or(0));
  const std::string recordLine = advice.Record ? (throwOn ? Tr("записать — ") : Tr("&1записать — ")) + Percent(*advice.Record)
                                               : Tr("записать нельзя");
  return (throwOn ? Tr("Совет: бросать") : Tr("Совет: записать")) + "\r\n" + throwLine + "\r\n" + recordLine;
}

}  // namespace

// A person of this machine with points to decide on: throw on or record.
bool TAdvicePanel::MayBeAdvised(const TGame& game) {
  const TPlayer* player = game.CurrentPlayer();
  if (game.GameOver() || player == nullptr || player->PlaysAsComputer()) return false;
  if (game.NetGame() && !player->FLocal) return false;
  return game.TurnScore() > 0 && !game.DiceMoving() && !game.ThrowPending() &&
         game.Buttons()[TTableButtons::Throw].State() == TButtonState::Normal;
}

TAdvicePanel::TMoment TAdvicePanel::MomentOf(const TGame& game) {
  return {game.CurrentPlayerIndex(), game.TurnScore(), game.FreeDiceCount(), game.DiceMoving() || game.ThrowPending()};
}

bool TAdvicePanel::ModelsReady(const TGame& game) const {
  return StrongPlayerPrepared(game.Options(), game.Players().Count() - 1);
}

bool TAdvicePanel::Ask(const TGame& game) {
  if (!MayBeAdvised(game)) return false;
  FAsked = true;
  FMoment = MomentOf(game);
  FModels.Request(game.Options(), game.Players().Count() - 1);
  return true;
}

void TAdvicePanel::Happened(const TGame& game, const TStepEvents& events) {
  if (events.GameStarted || events.GameLoaded) FModels.Request(game.Options(), game.Players().Count() - 1);
  if (events.GameStarted || events.GameLoaded || events.TurnRecorded || events.TurnPassed || events.GameWon)
    FChancesDue = true;
}

void TAdvicePanel::Step(const TGame& game, bool showChances) {
  if (!FView.PanelText.empty() || FAsked) {
    // A throw, a press, a rolling change or a new player changes the moment, so advice given for
    // an earlier moment is dropped.
    if (MomentOf(game) != FMoment || !MayBeAdvised(game)) {
      FAsked = false;
      FView.PanelText.clear();
    }
  }
  const bool ready = ModelsReady(game);
  if (FAsked) {
    const std::optional<TStrongPosition> position = PositionToAdvise(game);
    FView.PanelText = !ready ? Tr("Совет: считаю…")
                             : position ? AdviceText(StrongAdvice(game.Options(), *position)) : std::string();
    // The request stays asked while the models are not ready, so each later step tries again; once
    // they are ready, a position with no advice leaves the text empty.
    FAsked = !ready;
  }
  FView.Offered = MayBeAdvised(game) && FView.PanelText.empty();
  if (!showChances) {
    FView.Chances.clear();
    // The chances are marked due while hidden, so turning them on fills them at the first step
    // with ready models.
    FChancesDue = true;
  } else if (FChancesDue && ready) {
    FView.Chances = WinChances(game);
    FChancesDue = false;
  } else if (FChancesDue && !game.GameOver()) {
    // Chances still wait on models here, so the models are requested again unless the game is
    // over.
    FModels.Request(game.Options(), game.Players().Count() - 1);
  }
}
