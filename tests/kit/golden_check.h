#pragma once
// A drawn picture against its checked-in golden. With
// the update flag (CLIENT_UPDATE_GOLDEN=1 or --update_expected) the golden
// is written instead, and the caller skips the rest of its test; otherwise
// a missing golden or a picture that differs fails the test, and the drawn
// picture is left in the temporary folder to look at.
#include <string>

#include "tests/kit/png_image.h"

// Golden is the file's full path. True when it was written.
bool UpdateOrCompareGolden(const TPngImage& drawn, const std::string& golden);
