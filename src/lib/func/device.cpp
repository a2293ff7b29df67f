/*
 * Writes a JSON document to the documents directory, and restores the volume of a channel whose
 * sound was stopped.
 */
#include "lib/func/device.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/logging.hpp"
#include "engine/platform/folders.hpp"
#include "modules/system/storageMod.hpp"

namespace func {

void saveDocumentData(const DocumentData& document) {
    if (const auto path = folders::pathForFile(document.fileName, Directory::documents)) {
        files::write(*path, document.saveData.dump());
    }
}

void audioPlayFisnished(AudioEnd event) {
    constexpr double fullVolume = 1;
    if (event.completed) return;
    const double volume = audio::getVolume(event.channel);
    // Only a volume strictly between silent and full is taken for an unfinished fade; a muted
    // channel stays muted.
    if (volume <= 0 || volume >= fullVolume) return;

    logging::write("Narration was stopped before fadein end");
    const Json preferences = storageMod::readExtraFile()["route"];
    if (preferences.isNull()) storageMod::saveExtraFile();
    if (preferences["volume"].number(fullVolume) == fullVolume) audio::setVolume(event.channel, fullVolume);
}

}
