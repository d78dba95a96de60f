#pragma once
// All sound goes through two long-lived managers: Soundmanager plays effects on one
// source, Bgmmanager plays music on another. The first of each kind survives every scene
// load; a copy carried by a later scene destroys its own object. The music and effect
// toggles keep their state in class-level values of the running process: every start of
// the game has both on.

#include "platform/builtins.h"

namespace escape {

class Soundmanager : public Component {
 public:
  static constexpr std::string_view kType = "Soundmanager";
  static constexpr bool kKeptAcrossLoads = true;
  Ref<AudioSource> efxSource;
  static WeakRef<Soundmanager> instance;

  void Fields(FieldVisitor& f) override { f.Field("efxSource", efxSource); }
  void Created() override;
  void PlaySE(const Sound& clip);  // with no sound the effect source falls silent
  void VolSE(float volu);
  void LoopSE(bool loop);
};

class Bgmmanager : public Component {
 public:
  static constexpr std::string_view kType = "Bgmmanager";
  static constexpr bool kKeptAcrossLoads = true;
  Ref<AudioSource> bgmSource;
  static WeakRef<Bgmmanager> instance;

  void Fields(FieldVisitor& f) override { f.Field("bgmSource", bgmSource); }
  void Created() override;
  void PlayBGM(const Sound& clip);  // with no sound the music stops
  void VolBGM(float volu);
};

// The reactions' way to the managers. A scene started on its own (escape --scene Room11)
// has no managers, since they come with the first scene; its sounds are then skipped.
void PlaySE(const Sound& clip);
void PlayBGM(const Sound& clip);

class Sound_BGM : public Component {
 public:
  static constexpr std::string_view kType = "Sound_BGM";
  Sound BGM;
  void Fields(FieldVisitor& f) override { f.Field("BGM", BGM); }
  void Start() override { PlayBGM(BGM); }
};

class Sound_SE : public Component {
 public:
  static constexpr std::string_view kType = "Sound_SE";
  Sound SE;
  void Fields(FieldVisitor& f) override { f.Field("SE", SE); }
  void OnTap() override { PlaySE(SE); }
};

class Option_bgm : public Component {
 public:
  static constexpr std::string_view kType = "Option_bgm";
  static constexpr float kOn = 0.7f;
  static float bgmvol;
  SceneObject* bgmon = nullptr;
  void Fields(FieldVisitor& f) override { f.Field("bgmon", bgmon); }
  void Start() override;
  void OnTap() override;
};

class Option_se : public Component {
 public:
  static constexpr std::string_view kType = "Option_se";
  static constexpr float kOn = 1.0f;
  static float sevol;
  SceneObject* seon = nullptr;
  void Fields(FieldVisitor& f) override { f.Field("seon", seon); }
  void Start() override;
  void OnTap() override;
};

// The sound options as every start of the process has them, both on: for whoever plays
// several games in one process (tests, the soak's rounds) as if each were a new start.
inline void SoundOptionsAsAtStart() {
  Option_bgm::bgmvol = Option_bgm::kOn;
  Option_se::sevol = Option_se::kOn;
}

}  // namespace escape
