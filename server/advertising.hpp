// For the activities that offer a benefit for watching an advert.
#pragma once

#include "server/feature.hpp"

namespace server {

/// The offer record for an enter reply: of these rewards from now on, or of stamina when none were ever named.
Json advertisingGift(Call& call, int activityId, const Json& rewards = {});

/// Lets an activity's adverts be watched only while `isOffered` holds: one whose days of play have ended gives nothing
/// for them.
void offerAdvertsWhile(int activityId, bool (*isOffered)(const World&));

}
