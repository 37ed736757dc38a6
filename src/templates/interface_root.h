#pragma once

#include "engine/scene/node.h"
#include "foundation/namespaces.h"

namespace kelvadra {

// Makes the camera and the root canvas, which carries the window manager, its six layers and the
// touch shield. Returns the canvas's node.
Node& CreateInterfaceRoot();

// A node that covers the screen and is sorted on one of the SortingLayer names.
Node& AddSortedLayer(Node& interfaceRoot, std::string_view sortingLayer);

// What the loading page shows, in front of every window.
Node& AddLoadingCanvas(Node& interfaceRoot);

}  // namespace kelvadra
