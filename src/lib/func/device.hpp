// Two small services of the device: a JSON file in the documents directory, and the volume after a narration.
#pragma once

#include "engine/core/json.hpp"

namespace func {

struct DocumentData {
    Json saveData;
    std::string fileName;
};

/// Replaces the file. One that cannot be written is silently left alone.
void saveDocumentData(const DocumentData& document);

struct AudioEnd {
    /// False when the sound was stopped.
    bool completed = false;
    int channel = 0;
};

/// The completion handler of a narration. One that was stopped while fading in would leave its channel quiet, so the
/// channel goes back to full volume, unless the player has turned the volume down.
void audioPlayFisnished(AudioEnd event);

}
