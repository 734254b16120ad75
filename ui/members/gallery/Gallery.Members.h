#pragma once
// The member shots' club: the demo company's first club, signed in as a
// multi-club login unless told otherwise.

void GalleryUseDemoClub(bool aMultipleClub = true);
