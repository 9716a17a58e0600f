#pragma once
// Writes a whole keyed record store at once (the study-module importers):
// every file of the module in one pass, each through a temporary file and a
// rename, in the record format the store reads.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/file_layer.h"

namespace velmora {

struct StoreBuild {
    std::string moduleDir;  // without a trailing "/"
    int kind = 0;
    int radix = 50;
    int blockSize = 3000;
    // Records by record number; each line is text without its leading blank.
    std::map<int, std::vector<std::string>> records;
    // The reference after the key line's "-" (verse notes), by record number.
    std::function<std::string(int record)> keyReference;
};

// Writes the files; false with *error naming the file that failed.
bool WriteStore(FileLayer& files, const StoreBuild& build, std::string* error);

}  // namespace velmora
