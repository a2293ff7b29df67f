// Stands in for the screens outside this client that upload photos, fetch activity art and offer stamina for an advert.
#pragma once

namespace studioBox {

void open();

}
