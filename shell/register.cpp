/*
 * Registers the shell's component classes with the registry passed in, one call for each class,
 * and keeps no state of its own.
 */
#include "shell/register.h"

#include "shell/audio.h"
#include "shell/banner.h"
#include "shell/camera_android.h"
#include "shell/flag_manager.h"
#include "shell/language.h"
#include "shell/menu_panels.h"
#include "shell/notices.h"
#include "shell/open_url.h"
#include "shell/room_record.h"
#include "shell/scene_flow.h"

namespace escape {

void RegisterShell(ComponentRegistry& r) {
  r.Register<FlagManager>();
  r.Register<Soundmanager>();
  r.Register<Bgmmanager>();
  r.Register<Sound_BGM>();
  r.Register<Sound_SE>();
  r.Register<Option_bgm>();
  r.Register<Option_se>();
  r.Register<Start_game>();
  // A button that fades to the scene in its `scenename`; the select screen's scene, kExitScene,
  // bears the same name, "RoomSelect".
  r.Register<RoomSelect>();
  r.Register<Return_title>();
  r.Register<Reset_data>();
  r.Register<Quit>();
  r.Register<Unlock>();
  // RoomRecord supplies the time and hints that RecordClear saves, and ClearMoment reads them back
  // on the select screen.
  r.Register<RoomRecord>();
  r.Register<ClearMoment>();
  r.Register<ShowIfSet>();
  // Screen fitting, language, menu panels, links and the banner
  r.Register<Camera_android>();
  r.Register<Language>();
  r.Register<Language2>();
  r.Register<Open_option>();
  r.Register<Close_option>();
  r.Register<Set_active>();
  r.Register<Open_url>();
  r.Register<Show_banner>();
  // Words and movements for taps the rules answer with nothing
  r.Register<Notice>();
  r.Register<ProgressNotice>();
  r.Register<SayOnArrival>();
  r.Register<Shake>();
}

}  // namespace escape
