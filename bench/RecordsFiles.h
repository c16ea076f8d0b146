#pragma once
// The two records files that strain a records reader, each just under the 64 MiB a records file may
// have: about 16.7 million one-field records (Short), and 838,000 records as a unit writes them
// (Ordinary). They are looked for in DORVA_RECORDS_FILES, else in the build folder's bench-records,
// and written there by bench/make_records_files.py when missing.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace dorva::bench {

enum class Shape { Short, Ordinary };

inline std::string pathOf(Shape shape) {
    const char* given = std::getenv("DORVA_RECORDS_FILES");
    const std::string folder = given ? given : DORVA_BINARY_DIR "/bench-records";
    const std::string path = folder + (shape == Shape::Short ? "/short-records.csv" : "/ordinary-records.csv");
    if (!std::filesystem::exists(path)) {
        const std::string make = "python3 '" DORVA_SOURCE_DIR "/bench/make_records_files.py' '" + folder + "'";
        if (std::system(make.c_str()) != 0) throw std::runtime_error("could not write the records files");
    }
    return path;
}

} // namespace dorva::bench
