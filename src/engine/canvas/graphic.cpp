#include "engine/canvas/graphic.h"

#include "engine/canvas/painter.h"
#include "engine/host/application.h"

namespace engine {

void Graphic::SetVerticesDirty() { App().RequestFrame(); }

void Graphic::OnPaint(Painter& painter) { painter.Add(*this); }

void MeshEffect::OnPaint(Painter& painter) { painter.ApplyEffects(); }

}  // namespace engine
