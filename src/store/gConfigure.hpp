// The data store: the player's state, in memory from login to login. Its sections are in the headers beside this.
#pragma once

namespace gConfigure {

/// Discards the whole store and builds its default shape. The login flow calls it before any reply is mapped.
bool init(int urlId = 0);

/// Gives every beauty of the static harem a complete record, keeping what a record already holds.
void increaseBeautyNumber();

/// The second stage of the defaults: what depends on the static settings, and the sections that always start over.
void addDatatToCfg();

/// Does nothing: the store is never written to the device.
void save();

}  // namespace gConfigure
