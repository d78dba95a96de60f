/*
 * Routes effects and music to one manager each, and lets the option buttons switch their volumes.
 * The free functions look up the current manager on each call and do nothing without one. The
 * toggles keep their values in statics, so a button in a newly loaded scene shows the state last
 * chosen.
 */
#include "shell/audio.h"

#include "platform/engine.h"

namespace escape {

WeakRef<Soundmanager> Soundmanager::instance;
WeakRef<Bgmmanager> Bgmmanager::instance;
float Option_bgm::bgmvol = Option_bgm::kOn;
float Option_se::sevol = Option_se::kOn;

namespace {
// The shared set-up of both managers: the first one stays for good, later copies leave.
template <class Manager>
void BecomeSingleton(Manager& self) {
  // The reference is weak: once the manager it names is gone it reads as empty, and the next one
  // created takes the place.
  if (!Manager::instance)
    Manager::instance = &self;
  else if (Manager::instance.get() != &self)
    self.object().Destroy();
  self.object().KeepAcrossLoads();
}
}  // namespace

void Soundmanager::Created() { BecomeSingleton(*this); }

void Soundmanager::PlaySE(const Sound& clip) {
  if (!efxSource) return;
  efxSource->clip = clip;
  efxSource->Play();
}

void Soundmanager::VolSE(float volu) {
  if (efxSource) efxSource->SetVolume(volu);
}

void Soundmanager::LoopSE(bool loop) {
  if (efxSource) efxSource->SetLoop(loop);
}

void Bgmmanager::Created() { BecomeSingleton(*this); }

void Bgmmanager::PlayBGM(const Sound& clip) {
  if (!bgmSource) return;
  bgmSource->clip = clip;
  bgmSource->Play();
}

void Bgmmanager::VolBGM(float volu) {
  if (bgmSource) bgmSource->SetVolume(volu);
}

void PlaySE(const Sound& clip) {
  if (auto* m = Soundmanager::instance.get()) m->PlaySE(clip);
}

void PlayBGM(const Sound& clip) {
  if (auto* m = Bgmmanager::instance.get()) m->PlayBGM(clip);
}

void Option_bgm::Start() { SetShown(bgmon, bgmvol == kOn); }

void Option_bgm::OnTap() {
  // Comparing floats with == works because this code stores only kOn or 0: 0.7 goes to 0, and 0
  // back to 0.7.
  bgmvol = bgmvol == kOn ? 0.0f : kOn;
  SetShown(bgmon, bgmvol == kOn);
  if (auto* m = Bgmmanager::instance.get()) m->VolBGM(bgmvol);
}

void Option_se::Start() { SetShown(seon, sevol == kOn); }

void Option_se::OnTap() {
  sevol = sevol == kOn ? 0.0f : kOn;
  SetShown(seon, sevol == kOn);
  if (auto* m = Soundmanager::instance.get()) m->VolSE(sevol);
}

}  // namespace escape
