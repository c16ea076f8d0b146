/*
 * Lays out a DOT graph with the Graphviz dot engine and renders it to SVG bytes in memory,
 * returning empty bytes on any failure.
 */
#include "ui/substation/NetworkDrawing.h"

#include <graphviz/gvc.h>

#include <memory>

namespace dorva::ui {

QByteArray networkSvg(const std::string& dot) {
    // Each Graphviz handle is held with its own free function, so every early return releases what
    // was already made.
    const std::unique_ptr<GVC_t, int (*)(GVC_t*)> context(gvContext(), gvFreeContext);
    if (!context) return {};
    const std::unique_ptr<Agraph_t, int (*)(Agraph_t*)> graph(agmemread(dot.c_str()), agclose);
    if (!graph) return {};
    if (gvLayout(context.get(), graph.get(), "dot") != 0) return {};
    char* data = nullptr;
    unsigned int length = 0;
    QByteArray svg;
    if (gvRenderData(context.get(), graph.get(), "svg", &data, &length) == 0 && data)
        svg = QByteArray(data, static_cast<qsizetype>(length));
    // The render buffer and the layout are freed by hand here; the graph and the context go
    // afterwards with their unique_ptrs.
    gvFreeRenderData(data);
    gvFreeLayout(context.get(), graph.get());
    return svg;
}

} // namespace dorva::ui
