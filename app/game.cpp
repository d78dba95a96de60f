/*
 * Finds the assets folder, reads settings and scene names from it, and checks scene files.
 * UseAssetRoot changes what AssetRoot answers through one static string, so it has to run before
 * anything that keeps a copy of the folder, such as DesktopOptions. CheckScenes loads scenes into
 * an engine with a headless device, while NoWindowGame is a whole game on a headless host.
 */
#include "app/game.h"

#include <filesystem>
#include <iostream>

#include "app/component_types.h"
#include "platform/scene_loader.h"

namespace escape {
namespace fs = std::filesystem;

namespace {

// Empty means that no folder was chosen, and AssetRoot then looks further.
std::string& ChosenAssetRoot() {
  static std::string chosen;
  return chosen;
}

// An installed game lies as <prefix>/bin/escape beside <prefix>/share/latchwork/assets,
// wherever the prefix was moved.
std::string InstalledAssetRoot() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // Two steps up from <prefix>/bin/escape is <prefix>. Without a scenes folder there the result is
  // empty, which sends AssetRoot on to the built-in default.
  fs::path assets = exe.parent_path().parent_path() / "share" / "latchwork" / "assets";
  return fs::is_directory(assets / "scenes", ec) ? assets.string() : std::string();
}

}  // namespace

std::string AssetRoot() {
  if (!ChosenAssetRoot().empty()) return ChosenAssetRoot();
  // A variable set to an empty string counts as unset.
  if (const char* env = std::getenv("ESCAPE_ASSETS"); env && *env) return env;
  // Searched for once per process; the two choices above are looked at anew on each call.
  static const std::string installed = InstalledAssetRoot();
  if (!installed.empty()) return installed;
  return ESCAPE_DEFAULT_ASSETS;
}

// The text returned completes a sentence that main begins with "--assets". On failure the earlier
// choice stays in force.
std::string UseAssetRoot(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return "names no folder: " + folder;
  if (!fs::is_directory(fs::path(folder) / "scenes", ec)) return "names a folder without scenes/ in it: " + folder;
  ChosenAssetRoot() = folder;
  return {};
}

Settings LoadSettings(const std::string& assetRoot) {
  std::string file = assetRoot + "/settings.json";
  std::error_code ec;
  // A missing settings file is no error: the defaults serve.
  if (!fs::exists(file, ec)) return {};
  return Settings::Load(file);
}

std::vector<std::string> SceneNames(const std::string& assets) {
  std::vector<std::string> names;
  std::error_code ec;
  // With ec, a folder that cannot be opened gives an empty range instead of an exception, hence an
  // empty list.
  for (auto& entry : fs::directory_iterator(assets + "/scenes", ec))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  // Directory iteration has no set order.
  std::sort(names.begin(), names.end());
  return names;
}

int CheckScenes(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
  return CheckScenes(files, out, err, GameComponents(), AssetRoot());
}

int CheckScenes(const std::vector<std::string>& files, std::ostream& out, std::ostream& err,
                const ComponentRegistry& registry, const std::string& assets) {
  std::vector<std::string> list = files;
  if (list.empty()) {
    for (const std::string& name : SceneNames(assets)) list.push_back(assets + "/scenes/" + name + ".json");
    if (list.empty()) {
      err << "escape --check: no scene files under " << assets << "/scenes\n";
      return 1;
    }
  }
  HeadlessDevice device;
  PreferenceStore prefs;
  Engine engine(Platform{nullptr, nullptr, &device, nullptr}, registry, assets, prefs);
  int bad = 0;
  // A bad file does not stop the loop, so one run reports on them all: with one bad file of three
  // the last line reads "2 of 3 scenes sound" and the status is 1.
  for (auto& f : list) {
    SceneLoadResult r = LoadSceneFile(engine, registry, f);
    if (r.errors.empty()) {
      out << "ok    " << f << "\n";
    } else {
      ++bad;
      out << "FAIL  " << f << "\n";
      for (auto& e : r.errors) err << "  " << e << "\n";
    }
  }
  out << list.size() - bad << " of " << list.size() << " scenes sound\n";
  return bad == 0 ? 0 : 1;
}

// The three references point into the host that the base class owns; bases are built before
// members, so host() is ready when they are bound.
NoWindowGame::NoWindowGame(int width, int height, const std::string& language, const std::string& prefsPath,
                           const std::string& assetRoot)
    : HostedGame(std::make_unique<HeadlessHost>(width, height, language), prefsPath, assetRoot),
      device(headless().device),
      audio(headless().audio),
      banner(headless().banner) {}

}  // namespace escape
