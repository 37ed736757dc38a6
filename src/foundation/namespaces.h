#pragma once

// The game's namespaces say which family a class belongs to; they are not walls, and no two of
// them hold the same name. Each sees the others and the engine, so game code needs no prefixes.
// What may depend on what is decided by the order of the folders, not here.

// clang-format off
namespace engine {}
namespace Orvantel { namespace Pool {} namespace UI {} }
namespace OrvantelGame {}
namespace OrvantelTable {}
namespace VostrelConst {}
namespace Game::Scripts { namespace Game::Core {} namespace Proxies {} }
namespace Vostrel {
namespace Pool {}
namespace Scripts {
namespace Ads {} namespace Game {} namespace Log {} namespace Native {}
namespace Rate {} namespace Sound {} namespace Utils {}
}
}
// clang-format on

// Also the home of what belongs to no family: templates, stand-ins, start-up, tools and tests.
namespace kelvadra {
using namespace engine;
using namespace Game::Scripts::Game::Core;
using namespace Game::Scripts::Proxies;
using namespace Orvantel;
using namespace Orvantel::Pool;
using namespace Orvantel::UI;
using namespace OrvantelGame;
using namespace OrvantelTable;
using namespace Vostrel::Pool;
using namespace Vostrel::Scripts;
using namespace VostrelConst;
using namespace ::Vostrel::Scripts::Ads;
using namespace ::Vostrel::Scripts::Game;
using namespace ::Vostrel::Scripts::Log;
using namespace ::Vostrel::Scripts::Native;
using namespace ::Vostrel::Scripts::Rate;
using namespace ::Vostrel::Scripts::Sound;
using namespace ::Vostrel::Scripts::Utils;
}  // namespace kelvadra

// clang-format off
namespace Game { using namespace kelvadra; }
namespace Orvantel { using namespace kelvadra; }
namespace OrvantelGame { using namespace kelvadra; }
namespace OrvantelTable { using namespace kelvadra; }
namespace Vostrel { using namespace kelvadra; }
// clang-format on
