#pragma once

#include "game/table_view.h"

class TGame;
class TStrongModelsBuilder;
struct TStepEvents;

// Level 2's advice and chances shown to the people at this machine: H asks for the advice to a
// person with points to decide on, shown in the message panel until the turn moves on; with the
// chances on, each player's chance to win under their name, new at every turn's end. The
// models are built off the tick; until they are ready the advice reads «считаю…».
class TAdvicePanel {
public:
  explicit TAdvicePanel(TStrongModelsBuilder& models) : FModels(models) {}

  // The advice for the player to move; false, and nothing shown, at any other moment.
  bool Ask(const TGame& game);
  // What a step brought about: a game begun asks for its models, a turn's end for new chances.
  void Happened(const TGame& game, const TStepEvents& events);
  // Every step: the advice once the models are ready, gone once the turn moves on; the chances.
  void Step(const TGame& game, bool showChances);
  const TTableAdvice& View() const { return FView; }

private:
  // What the advice was given for: a throw or a press moves it on.
  struct TMoment {
    int Player = -1;
    int TurnScore = 0;
    int FreeDice = 0;
    bool Rolling = false;
    bool operator==(const TMoment&) const = default;
  };
  static TMoment MomentOf(const TGame& game);
  // Whether H or the panel's control would give advice now; the control shows only then.
  static bool MayBeAdvised(const TGame& game);
  bool ModelsReady(const TGame& game) const;

  TStrongModelsBuilder& FModels;
  TTableAdvice FView;
  bool FAsked = false;     // shown as «считаю…» until the models are ready
  bool FChancesDue = true;
  TMoment FMoment;
};
