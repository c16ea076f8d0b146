#pragma once
// The layer order of a source tree (src/core, src/ui): a folder includes its own headers and those
// of the layers below it, never a layer above nor a sibling of its own layer.

#include "IncludeLines.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dorva::test {

struct Layer {
    const char* folder;
    int level;
};

class LayerRule {
public:
    // `prefix`: how the tree's headers are named in an include, as "core/".
    LayerRule(std::string_view prefix, std::span<const Layer> layers) : prefix_(prefix), layers_(layers) {}

    std::optional<int> levelOf(std::string_view folder) const {
        for (const Layer& layer : layers_)
            if (folder == layer.folder) return layer.level;
        return std::nullopt;
    }

    // The folder a header "<prefix><folder>/..." names, or empty for a header of no folder of the tree.
    std::string_view folderOf(std::string_view header) const {
        if (header.substr(0, prefix_.size()) != prefix_) return {};
        header.remove_prefix(prefix_.size());
        const auto slash = header.find('/');
        return slash == std::string_view::npos ? std::string_view{} : header.substr(0, slash);
    }

    // Whether a file of `folder` may include `header` as far as this tree goes: a header of its own
    // folder or of a lower layer; a header from outside the tree is for the caller to judge.
    bool runsDown(std::string_view folder, std::string_view header) const {
        const std::string_view target = folderOf(header);
        if (target.empty() || target == folder) return true;
        const auto from = levelOf(folder), to = levelOf(target);
        return from && to && *to < *from;
    }

private:
    std::string_view prefix_;
    std::span<const Layer> layers_;
};

// Every line of every file in the folders of `tree` (the files beside them, the build file, are
// left out), with the folder it belongs to and its line number.
inline void forEachLine(
    const std::filesystem::path& tree,
    const std::function<void(const std::string& folder, const std::filesystem::path& file, int number,
                             const std::string& line)>& visit) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree)) {
        if (!entry.is_regular_file() || entry.path().parent_path() == tree) continue;
        const std::string folder = entry.path().lexically_relative(tree).begin()->string();
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line))
            visit(folder, entry.path(), ++number, line);
    }
}

} // namespace dorva::test
