#pragma once
// The substation's network laid out by Graphviz ("dot" engine, through the gvc library) and
// rendered to SVG in memory, for Qt SVG to show.

#include <QByteArray>

#include <string>

namespace dorva::ui {

// The SVG of the graph `dot`; empty when Graphviz could not read or lay it out. Graphviz keeps
// global state: call it from one thread at a time.
QByteArray networkSvg(const std::string& dot);

} // namespace dorva::ui
