#pragma once

#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "base/worker_thread.h"

struct Mix_Chunk;

// The game's four sound effects, played by index, once each, without waiting.
class ISound {
public:
  virtual ~ISound() = default;
  // An index outside 0..3 plays nothing.
  virtual void Play(int index) = 0;
  // Once a tick: a sound that keeps a device may let it go while nothing has played for a while.
  virtual void Tick() {}
};

// SDL2_mixer with the effects given as complete WAV files. A machine without a sound device
// (SDL's default audio driver does not open) plays nothing and says nothing.
//
// Nothing is loaded or opened before the first effect: the mixer library brings some fifty
// libraries of formats the game never plays, and a game that only stands on its menu needs
// none of them. An open device keeps SDL's mixing thread awake even in silence, so the device
// is closed once nothing has played for RestTicks ticks and opened again by the next effect;
// the effects are decoded for the device each time it opens, since another device may want
// another format. Opening and closing take tens of milliseconds (the sound server answers),
// so they run on a thread of the sound's own: a tick never waits for them, and an effect asked
// for meanwhile plays as soon as the device is open.
class TSdlSound final : public ISound {
public:
  static constexpr int EffectCount = 4;
  // Twenty seconds of 15 ms ticks: the device stays open through a game's turns, a person's
  // thinking between them included, and rests only on a table left standing.
  static constexpr int RestTicks = 1333;

  // The WAV files are read again whenever the device opens: they must outlive the sound.
  explicit TSdlSound(const std::array<std::span<const unsigned char>, EffectCount>& wavFiles);
  ~TSdlSound() override;
  TSdlSound(const TSdlSound&) = delete;
  TSdlSound& operator=(const TSdlSound&) = delete;

  // Plays on a free channel, or once the resting device has opened; when every channel is
  // busy the effect is skipped. When the first search finds no device, none is looked for again.
  void Play(int index) override;
  void Tick() override;

  // Whether a device has opened (the effects then play).
  bool DeviceFound() const;
  // Whether the device is open now: from an effect until it has rested.
  bool DeviceOpen() const;
  // Whether effect `index` is decoded for the open device; false while the device rests.
  bool EffectLoaded(int index) const;
  // Waits until the device is neither opening nor closing; false when it still is at the end.
  bool Settle(int timeoutMs) const;

private:
  enum class TDevice { Closed, Opening, Open, Closing };

  // The sound thread's work: open or close until the device is where the game wants it.
  void Serve();
  bool OpenDevice();
  void CloseDevice();
  void PlayNow(int index);

  std::array<std::span<const unsigned char>, EffectCount> FWavFiles;
  mutable std::mutex FMutex;
  mutable std::condition_variable FSettled;
  TDevice FDevice = TDevice::Closed;
  std::vector<int> FWaiting;  // effects asked for while the device opens
  bool FAudioInitialised = false;
  bool FDeviceFound = false;
  bool FNoDevice = false;  // the first search found none
  int FQuietTicks = 0;
  std::array<Mix_Chunk*, EffectCount> FEffects{};
  // Made last and stopped first, so that it never works on a sound being made or unmade.
  std::optional<TWorkerThread> FThread;
};
