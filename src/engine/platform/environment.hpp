// The one seam through which the outside world enters the engine. The client runs on the real thing; a test swaps it.
#pragma once

#include <memory>

#include "engine/core/json.hpp"

class Clock;
class HttpTransport;
class TcpTransport;

/// The phone that the client believes it runs on.
struct Device {
    struct Insets {
        double top = 0, left = 0, bottom = 0, right = 0;
    };

    std::string platform = "android";    ///< "ios", "android", "harmony", or a desktop: "macos", "win32"
    std::string environment = "device";  ///< or "simulator"
    std::string model = "Desktop";
    std::string platformVersion = "1.0";
    int androidApiLevel = 33;
    std::string id = "desktop-device";
    int pixelWidth = 750;
    int pixelHeight = 1334;
    Insets insets;  ///< of the safe area, in content units
};

struct Environment {
    std::shared_ptr<Clock> clock;       ///< none: the machine's own
    std::optional<std::uint64_t> seed;  ///< none: the launcher seeds from the time
    std::shared_ptr<HttpTransport> http;
    std::shared_ptr<TcpTransport> tcp;
    std::string documentsFolder;
    std::string resourceFolder;  ///< holds `assets/` with the real art, if any; empty: the installation
    Device device;
    Json settings;  ///< the user's, laid over `data/settings/client.json`
};

Environment& environment();

/// A host, a key or a switch of this installation.
const Json& setting(std::string_view name);

/// The "device" block of a settings file over the defaults.
Device readDevice(const Json& block);
