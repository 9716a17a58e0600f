/*
 * Draws the default library's maps with GMT, installs them as a picture collection, and tells
 * which maps show each place. BuildPictureLibrary parses the places file with ReadPlaces and
 * compares its Stamp with the one stored beside the collection. It writes one shell script per
 * wanted map through MapScript into a work folder, runs the scripts two at a time, and turns each
 * resulting PPM into a palette bitmap compressed to a .VLR file. Only the pictures and the stamp
 * are kept, renames swap the work folder in for the collection, and the maps topic follows when a
 * topics module exists. MapsOfPlaces shares ReadPlaces and Shown, so a place is listed under just
 * the maps it is drawn on.
 */
#include "tools/picture_library.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/file_layer.h"
#include "engine/store_modules.h"
#include "engine/vlr_file.h"
#include "notes/store_builder.h"
#include "notes/store_keys.h"
#include "platform/path_util.h"
#include "tools/library_builder.h"
#include "tools/map_bitmap.h"

namespace velmora {
namespace {

// Raised when the drawing changes, so that --quiet-if-current draws again.
constexpr int kMapsFormat = 1;
// The collection folder under the data folder. The same name with ".new" is the work folder, and
// with ".old" it holds the previous collection during the swap.
constexpr char kCollection[] = "image00";
constexpr char kStampFile[] = "maps.stamp";
constexpr int kDotsPerInch = 150;
// Runs the scripts named by its arguments (script, log, script, log) side by
// side; fails when one of them fails.
constexpr char kDrawTwo[] =
    "bash \"$1\" >\"$2\" 2>&1 & first=$!; rc=0; "
    "if [ $# -ge 4 ]; then bash \"$3\" >\"$4\" 2>&1 || rc=1; fi; "
    "wait $first || rc=1; exit $rc";

// One line of the places file. Level is compared with a map's detail, and kind picks the layer the
// place is drawn in.
struct Place {
    int level = 0;
    std::string kind;
    double lat = 0;
    double lon = 0;
    std::string name;
};

// Parses lines of the form "level kind lat lon name". Empty lines and lines starting with '#' are
// skipped, and a trailing CR is dropped so CRLF files read the same. It stops at the first bad
// line and puts that line's number in error; a file without any place also fails.
bool ReadPlaces(const std::string& text, std::vector<Place>& places, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Place p;
        if (!(fields >> p.level >> p.kind >> p.lat >> p.lon)) {
            error = "places file, line " + std::to_string(number) + ": not a place";
            return false;
        }
        // The name is the rest of the line after the blanks, so it may contain spaces: "2 city
        // 31.5 35.0 New Town" gives the name "New Town".
        std::getline(fields >> std::ws, p.name);
        if (p.name.empty() || p.name.find('"') != std::string::npos) {
            error = "places file, line " + std::to_string(number) + ": no name";
            return false;
        }
        places.push_back(std::move(p));
    }
    if (places.empty()) error = "the places file lists no place";
    return !places.empty();
}

// Only cities and mounts can be route points. The first place of that name wins, and nullptr makes
// MapScript fail.
const Place* Find(const std::vector<Place>& places, const std::string& name) {
    for (const Place& p : places) {
        if ((p.kind == "city" || p.kind == "mount") && p.name == name) return &p;
    }
    return nullptr;
}

std::string Number(double v) {
    char buf[32];
    // Three decimals for GMT input and the -R region; for example, 35.5 becomes "35.500".
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

bool Inside(const LibraryMap& m, const Place& p) {
    // The comparisons are strict, so a place lying exactly on a map edge counts as outside.
    return p.lon > m.west && p.lon < m.east && p.lat > m.south && p.lat < m.north;
}

// The order of the tests matters. A tribe ignores the map's detail and shows only on tribe maps.
// Any other place needs level <= detail, and level-3 regions are left out of tribe maps. With
// detail 2, a level-3 city is hidden, while a level-1 tribe still shows on a tribes map.
bool Shown(const LibraryMap& m, const Place& p) {
    if (!Inside(m, p)) return false;
    if (p.kind == "tribe") return m.tribes;
    if (p.level > m.detail) return false;
    if (p.kind == "region" && p.level == 3) return !m.tribes;
    return true;
}

// Writes "lon lat name" lines of the places of a kind shown on the map.
std::string PlaceLines(const LibraryMap& m, const std::vector<Place>& places,
                       const std::string& kind) {
    std::string out;
    for (const Place& p : places) {
        // Longitude comes first, as GMT reads x then y.
        if (p.kind == kind && Shown(m, p)) out += Number(p.lon) + " " + Number(p.lat) + " " + p.name + "\n";
    }
    return out;
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// The GMT script that draws one map into <work>/map<key>.ppm.
std::string MapScript(const LibraryMap& m, const std::vector<Place>& places,
                      const std::string& work, const std::string& gmt, std::string& error) {
    const std::string base = JoinPath(work, "map" + std::to_string(m.key));
    const std::string region = "-R" + Number(m.west) + "/" + Number(m.east) + "/" +
                               Number(m.south) + "/" + Number(m.north);
    // set -e stops the script at the first failing gmt command, so its exit status reports the
    // failure. The session name carries the map key and the process id, so the two scripts that
    // run side by side keep separate sessions.
    std::string s = "set -e\nexport GMT_SESSION_NAME=velmora" + std::to_string(m.key) + "_" +
                    std::to_string(getpid()) + "\n";
    s += "export GMT_TMPDIR='" + work + "'\n";
    // The figure goes to base.ppm at kDotsPerInch; that is the file the caller reads back as
    // map<key>.ppm.
    s += gmt + " begin '" + base + "' ppm E" + std::to_string(kDotsPerInch) + "\n";
    s += gmt + " set FONT_ANNOT_PRIMARY 8p FONT_TITLE 15p,Helvetica-Bold MAP_FRAME_TYPE fancy"
               " MAP_TITLE_OFFSET 8p\n";
    s += gmt + " coast " + region + " -JM" + Number(m.widthCm) + "c -Baf -B+t\"" + m.title +
         "\" -G238/226/196 -S166/203/226 -C166/203/226 -Wthinnest,90/90/90"
         " -Ir/thin,100/150/215 -Di\n";
    // Each layer is written as base-<name>.txt and drawn by one command, and an empty layer adds
    // nothing. The order of the calls below is the drawing order, so later layers lie on top.
    auto layer = [&](const std::string& name, const std::string& lines, const std::string& cmd) {
        if (lines.empty()) return;
        const std::string file = base + "-" + name + ".txt";
        WriteText(file, lines);
        s += gmt + " " + cmd + " '" + file + "'\n";
    };
    std::string legend;
    int n = 0;
    // Each route becomes a line through its places in order, plus one legend entry. A name that
    // Find cannot resolve sets error and returns an empty script, which the caller treats as
    // failure.
    for (const MapRoute& r : m.routes) {
        std::string line;
        for (const char* name : r.places) {
            const Place* p = Find(places, name);
            if (!p) {
                error = std::string("map ") + m.title + ": no place \"" + name + "\"";
                return {};
            }
            line += Number(p->lon) + " " + Number(p->lat) + "\n";
        }
        layer("route" + std::to_string(n++), line, std::string("plot -W") + r.pen);
        legend += std::string("S 0.4c - 0.7c - ") + r.pen + " 0.9c " + r.label + "\n";
    }
    layer("regions", PlaceLines(m, places, "region"), "text -F+f10p,Helvetica,120/90/60+jCM");
    layer("tribes", PlaceLines(m, places, "tribe"), "text -F+f11p,Helvetica-Bold,150/60/40+jCM");
    layer("seas", PlaceLines(m, places, "sea"), "text -F+f10p,Helvetica-Oblique,40/80/140+jCM");
    // The mount and city lists each feed two layers, a symbol and its name, so each is built once.
    const std::string mounts = PlaceLines(m, places, "mount");
    layer("mounts", mounts, "plot -St0.22c -G120/90/50 -W0.3p");
    layer("mountnames", mounts, "text -F+f7p,Helvetica-Oblique,90/60/30+jCT -D0/-0.22c");
    const std::string cities = PlaceLines(m, places, "city");
    layer("cities", cities, "plot -Sc0.16c -G190/30/30 -W0.4p");
    layer("names", cities, "text -F+f8p,Helvetica,black+jLM -D0.17c/0");
    if (!legend.empty()) {
        layer("legend", legend, "legend -DjBL+w5.5c+o0.25c -F+gwhite+p0.5p");
    }
    s += gmt + " end\n";
    return s;
}

std::string Stamp(const std::string& places) {
    // A 64-bit hash (xor, then multiply, per byte) over the places text and the titles of every
    // default map, not only the ones drawn. Together with kMapsFormat it forms the stamp line that
    // is compared before a rebuild.
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : places) h = (h ^ c) * 1099511628211ULL;
    for (const LibraryMap& m : DefaultLibraryMaps()) {
        for (const char* c = m.title; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 1099511628211ULL;
    }
    return "velmora-maps " + std::to_string(kMapsFormat) + " " + std::to_string(h) + "\n";
}

// Works depth first: files and subfolders go before the folder itself. Failures are not reported,
// and callers also use it on folders that may not exist yet.
void RemoveFolder(FileSystem& fs, const std::string& dir) {
    for (const auto& e : fs.List(dir)) {
        const std::string path = JoinPath(dir, e.name);
        if (e.isDirectory) {
            RemoveFolder(fs, path);
        } else {
            fs.Remove(path);
        }
    }
    fs.RemoveDirectory(dir);
}

// The maps topic: a line for each map, its entry first ("I00003").
std::vector<std::string> MapsTopic(const std::vector<const LibraryMap*>& maps) {
    // Two heading lines come first, then one line per drawn map; key 3 gives "I00003  " followed
    // by the title.
    std::vector<std::string> lines{"MAPS OF THE BIBLE LANDS",
                                   "Double-click a map's number to open the map."};
    for (const LibraryMap* m : maps) lines.push_back("I" + FiveDigits(m->key) + "  " + m->title);
    return lines;
}

}  // namespace

// Maps are walked in DefaultLibraryMaps order, so each name's keys come out in that order, and
// tribes are never listed. All places are checked for one map before the next, so the back() test
// keeps a key once even when two places on the same map share a name. Returns an empty map when
// ReadPlaces fails.
std::map<std::string, std::vector<int>> MapsOfPlaces(const std::string& placesText) {
    std::map<std::string, std::vector<int>> out;
    std::vector<Place> places;
    std::string error;
    if (!ReadPlaces(placesText, places, error)) return out;
    for (const LibraryMap& m : DefaultLibraryMaps()) {
        for (const Place& p : places) {
            if (p.kind == "tribe" || !Shown(m, p)) continue;
            std::vector<int>& keys = out[AsciiUpper(p.name)];
            if (keys.empty() || keys.back() != m.key) keys.push_back(m.key);
        }
    }
    return out;
}

bool BuildPictureLibrary(Platform& platform, const PictureLibraryOptions& options,
                         const std::function<void(const std::string&)>& progress,
                         std::string& error) {
    FileSystem& fs = platform.fs;
    const auto started = std::chrono::steady_clock::now();
    const std::string placesText = ReadWholeFile(options.placesFile);
    std::vector<Place> places;
    if (!ReadPlaces(placesText, places, error)) {
        // An empty text is reported as unreadable; otherwise the parse error stands.
        error = "maps: " + (placesText.empty() ? "cannot read " + options.placesFile : error);
        return false;
    }
    const std::string target = JoinPath(options.dataDir, kCollection);
    const std::string stamp = Stamp(placesText);
    // The build is skipped only when it covers all maps and the stored stamp matches. A partial
    // build stores "partial", which never matches, so the next check draws everything again.
    if (options.onlyWhenOutdated && options.only.empty() &&
        ReadWholeFile(JoinPath(target, kStampFile)) == stamp) {
        progress("maps: up to date");
        return true;
    }
    const std::string work = JoinPath(options.dataDir, std::string(kCollection) + ".new");
    // Clears whatever an earlier failed run left, such as the logs kept after a drawing failure.
    RemoveFolder(fs, work);
    if (!fs.CreateDirectory(work)) {
        error = "maps: cannot create " + work;
        return false;
    }
    std::vector<const LibraryMap*> maps;
    // The selection keeps DefaultLibraryMaps order, whatever the order of options.only; keys that
    // no default map has are ignored.
    for (const LibraryMap& m : DefaultLibraryMaps()) {
        bool wanted = options.only.empty();
        for (int key : options.only) wanted |= key == m.key;
        if (wanted) maps.push_back(&m);
    }
    FileLayer files(platform);
    auto file = [&](const LibraryMap& m, const char* extension) {
        return JoinPath(work, "map" + std::to_string(m.key) + extension);
    };
    // All scripts are written before any drawing, so a bad route name fails before GMT runs.
    for (const LibraryMap* m : maps) {
        const std::string script = MapScript(*m, places, work, options.gmt, error);
        if (script.empty() || !WriteText(file(*m, ".sh"), script)) {
            if (error.empty()) error = "cannot write " + file(*m, ".sh");
            error = "maps: " + error;
            RemoveFolder(fs, work);
            return false;
        }
    }
    int64_t total = 0;
    // Two maps at a time, one on each core.
    for (size_t first = 0; first < maps.size(); first += 2) {
        const size_t last = std::min(first + 2, maps.size());
        // With bash -c, the word after the script becomes $0, so the script and log paths are $1
        // to $4. A lone last map gives $# of 2, and kDrawTwo runs only that one.
        std::vector<std::string> args{"-c", kDrawTwo, "maps"};
        for (size_t i = first; i < last; ++i) {
            progress("maps: drawing " + std::to_string(i + 1) + "/" + std::to_string(maps.size()) +
                     " " + maps[i]->title);
            args.push_back(file(*maps[i], ".sh"));
            args.push_back(file(*maps[i], ".log"));
        }
        const int rc = RunToFile("bash", args, JoinPath(work, "draw.log"));
        for (size_t i = first; i < last; ++i) {
            const LibraryMap& m = *maps[i];
            RgbPicture picture;
            std::string bad;
            // rc covers the whole pair, so when it is nonzero the first map of the batch is the
            // one named. With rc 0, an unreadable PPM reports ReadPpm's reason instead.
            if (rc != 0 || !ReadPpm(ReadWholeFile(file(m, ".ppm")), picture, bad)) {
                error = "maps: GMT could not draw \"" + std::string(m.title) + "\"" +
                        (rc != 0 ? " (install gmt, gmt-gshhg-low and ghostscript; see " +
                                       file(m, ".log") + ")"
                                 : ": " + bad);
                return false;  // the work folder stays for its logs
            }
            // The RGB picture becomes a palette bitmap and is compressed; key 3 is stored as
            // i00003.VLR.
            const std::vector<uint8_t> bitmap = PaletteBitmap(picture);
            const std::vector<uint8_t> vlr = CompressToVlr(bitmap.data(), bitmap.size());
            const std::string name = JoinPath(work, "i" + FiveDigits(m.key) + ".VLR");
            if (!WriteText(name, std::string(vlr.begin(), vlr.end()))) {
                error = "maps: cannot write " + name;
                RemoveFolder(fs, work);
                return false;
            }
            total += static_cast<int64_t>(vlr.size());
        }
    }
    // Only the pictures stay.
    for (const auto& e : fs.List(work)) {
        if (e.name.size() < 4 || e.name.substr(e.name.size() - 4) != ".VLR") {
            fs.Remove(JoinPath(work, e.name));
        }
    }
    // The stamp is written after the cleanup so that it survives it.
    WriteText(JoinPath(work, kStampFile), options.only.empty() ? stamp : "partial\n");
    // Swapped in whole: the old collection goes once the new one is in place.
    const std::string old = JoinPath(options.dataDir, std::string(kCollection) + ".old");
    RemoveFolder(fs, old);
    const bool hadOld = fs.IsDirectory(target);
    // The old collection is moved aside first. If the second rename fails and the target is gone,
    // the old one is renamed back, so the previous collection stays in place.
    if ((hadOld && !fs.Rename(target, old)) || !fs.Rename(work, target)) {
        if (hadOld && !fs.IsDirectory(target)) fs.Rename(old, target);
        error = "maps: cannot move " + work + " to " + target;
        return false;
    }
    RemoveFolder(fs, old);

    // The topic that lists them, when the topics module is there.
    const std::string topics = JoinPath(options.dataDir, "topics");
    if (fs.IsDirectory(topics + "00")) {
        StoreBuild build;
        build.moduleDir = topics;
        build.kind = kStoreTopics;
        // The topic lists only the maps drawn in this run.
        build.records[kMapsTopic] = MapsTopic(maps);
        if (!WriteStore(files, build, &error)) {
            error = "maps: the maps topic: " + error;
            return false;
        }
    } else {
        progress("maps: no topics module, so no maps topic (View > Maps needs it)");
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char summary[160];
    std::snprintf(summary, sizeof summary, "maps: %zu maps, %lld KB of pictures, in %.1f s",
                  maps.size(), static_cast<long long>(total / 1024), seconds);
    progress(summary);
    return true;
}

}  // namespace velmora
