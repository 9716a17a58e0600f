// The maps of the default library: their regions, sizes and journeys. The
// places themselves are in data/BiblePlaces.txt.

#include "tools/picture_library.h"

namespace velmora {

// Each entry gives, in order, a map number (0 to 6, matching its position in the list), a title,
// five decimal numbers, an integer, a flag set only for the tribes' map, and a list of journeys. A
// journey is a name, a style string and the places in the order travelled. A place repeats when
// the route comes back through it, as Lystra and Iconium do on Paul's first journey. Only the
// Abraham, Exodus and Paul maps have journeys, and Paul's map has four.
const std::vector<LibraryMap>& DefaultLibraryMaps() {
    static const std::vector<LibraryMap> maps = {
        {0,
         "The Lands of the Bible and Abraham's Journey",
         22.0, 52.0, 24.0, 42.0, 26.0, 1, false,
         {{"Abraham: Ur to Canaan", "1.5p,190/60/30,-",
           {"Ur", "Babylon", "Haran", "Damascus", "Shechem"}}}},
        {1,
         "The Exodus: Egypt to Canaan",
         29.5, 37.5, 26.5, 32.6, 18.0, 2, false,
         {{"The way of the Exodus", "1.5p,190/60/30,-",
           {"Rameses", "Succoth", "Mount Sinai", "Ezion-geber", "Kadesh-barnea", "Dibon",
            "Heshbon", "Jericho"}}}},
        {2,
         "Canaan Divided among the Tribes",
         33.9, 36.4, 30.9, 33.5, 16.0, 2, true,
         {}},
        {3,
         "Jerusalem and Its Region",
         34.85, 35.6, 31.55, 32.05, 20.0, 3, false,
         {}},
        {4,
         "Galilee in the Time of Jesus",
         34.95, 35.95, 32.45, 33.35, 18.0, 3, false,
         {}},
        {5,
         "The Journeys of Paul",
         12.0, 37.5, 33.5, 42.5, 28.0, 2, false,
         {{"First journey", "1.6p,200/40/40",
           {"Antioch", "Seleucia", "Salamis", "Paphos", "Perga", "Antioch of Pisidia",
            "Iconium", "Lystra", "Derbe", "Lystra", "Iconium", "Antioch of Pisidia", "Perga",
            "Attalia", "Antioch"}},
          {"Second journey", "1.6p,30/110/40,-",
           {"Antioch", "Tarsus", "Derbe", "Lystra", "Iconium", "Antioch of Pisidia", "Troas",
            "Neapolis", "Philippi", "Amphipolis", "Thessalonica", "Berea", "Athens", "Corinth",
            "Cenchreae", "Ephesus", "Caesarea", "Jerusalem"}},
          {"Third journey", "1.6p,40/60/190,.",
           {"Antioch", "Tarsus", "Derbe", "Lystra", "Iconium", "Antioch of Pisidia", "Ephesus",
            "Troas", "Philippi", "Thessalonica", "Berea", "Corinth", "Berea", "Philippi",
            "Troas", "Miletus", "Cos", "Rhodes", "Patara", "Tyre", "Ptolemais", "Caesarea",
            "Jerusalem"}},
          {"Voyage to Rome", "1.6p,140/40/150,-.",
           {"Caesarea", "Sidon", "Myra", "Fair Havens", "Melita", "Syracuse", "Rhegium",
            "Puteoli", "Rome"}}}},
        {6,
         "The Seven Churches of Asia",
         25.8, 30.2, 37.3, 39.6, 16.0, 3, false,
         {}},
    };
    // The vector is built once, on the first call, and the returned reference stays valid for the
    // rest of the program.
    return maps;
}

}  // namespace velmora
