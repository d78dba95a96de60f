#pragma once
// Starting the game from a command line, with whichever back end the command asks for.

#include <iosfwd>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/hosted_game.h"
#include "platform/engine.h"
#include "platform/headless_host.h"

namespace escape {

// The assets folder: the one given by UseAssetRoot (--assets), else $ESCAPE_ASSETS, else
// the installed one (share/latchwork/assets beside the binary's bin/ folder), else the one
// this build was made from.
std::string AssetRoot();
// Makes `folder` the assets folder; why it cannot serve (no scenes/ in it), empty when it can.
std::string UseAssetRoot(const std::string& folder);
Settings LoadSettings(const std::string& assetRoot);

// The names of the scenes under <assets>/scenes, in order ("Room11", "RoomSelect", "Title").
std::vector<std::string> SceneNames(const std::string& assets);

// Checks scene files (every scene under assets/scenes/ when `files` is empty); prints each
// problem and returns the exit status, 0 only when all are sound.
int CheckScenes(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);
// The same against another list of component types and assets folder (a test room's own).
int CheckScenes(const std::vector<std::string>& files, std::ostream& out, std::ostream& err,
                const ComponentRegistry& registry, const std::string& assets);

// A game on the no-window back end, stepped by the caller. Tests use it directly.
class NoWindowGame : public HostedGame {
 public:
  NoWindowGame(int width, int height, const std::string& language, const std::string& prefsPath,
               const std::string& assetRoot = AssetRoot());

  // The no-window services, for tests to look at.
  HeadlessDevice& device;
  HeadlessAudio& audio;
  HeadlessBanner& banner;

 private:
  HeadlessHost& headless() { return static_cast<HeadlessHost&>(host()); }
};

}  // namespace escape
