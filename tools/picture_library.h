#pragma once
// The maps of the default library: an image collection ("image", its
// pictures in image00/i00000.VLR ...) of maps of the Bible lands, drawn at
// build time with GMT (Debian's gmt, gmt-gshhg-low coastlines, lakes and
// rivers), marked with the places of data/BiblePlaces.txt, turned into
// 256-colour bitmaps and compressed into picture files by our own encoder.
// The topic that lists them (the maps topic, 22019 of the topics module) is
// written beside the topics when the topics module is there. The collection
// is built in a work folder and swapped in whole.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace velmora {

// A journey drawn as a line through places (names of the places file).
struct MapRoute {
    const char* label;
    const char* pen;  // GMT pen: width, colour, style
    std::vector<const char*> places;
};

struct LibraryMap {
    int key;  // the picture's entry number
    const char* title;
    double west, east, south, north;  // degrees
    double widthCm;                   // drawn width (150 dots an inch)
    int detail;                       // places of this level and below are shown
    bool tribes;                      // the tribes' lands instead of the regions
    std::vector<MapRoute> routes;
};

const std::vector<LibraryMap>& DefaultLibraryMaps();

// The number of the topic that lists the maps.
constexpr int kMapsTopic = 22019;

struct PictureLibraryOptions {
    std::string dataDir;
    std::string placesFile;  // the list of places (data/BiblePlaces.txt)
    bool onlyWhenOutdated = false;
    std::string gmt = "gmt";
    std::vector<int> only;  // entry numbers to draw; empty: all (tests)
};

// The maps each place of the places file is shown on, by the place's name
// in capitals ("JERUSALEM" -> 0, 2, 3): a topic of that name points to them.
// Empty when the text is not a places file.
std::map<std::string, std::vector<int>> MapsOfPlaces(const std::string& placesText);

// Draws and installs the maps; false with error (the collection in place
// stays as it was).
bool BuildPictureLibrary(Platform& platform, const PictureLibraryOptions& options,
                         const std::function<void(const std::string&)>& progress,
                         std::string& error);

}  // namespace velmora
