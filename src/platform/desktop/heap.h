#pragma once

namespace platform {

// The launch touches some 80 MB for the first time, and faulting that in page by page takes longer
// than the work done in it. This asks for a heap of huge pages that keeps what is freed for the
// next picture. Call it before any thread starts. Where the system declines, nothing is lost.
void PrepareHeap();

}  // namespace platform
