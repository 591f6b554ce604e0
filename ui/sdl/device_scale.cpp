// The whole-device-pixel factor choice: the unscaled choice rounded down to the output scale's step.
#include "device_scale.h"

#include <algorithm>
#include <numeric>

#include "scale.h"

int scaleInWholeDevicePixels(int windowHeight, int usableHeight, int outputScale) {
    const int unscaled = scaleForDisplay(windowHeight, usableHeight);
    if (outputScale <= 0) return unscaled;
    // The factors whose game pixel is a whole number of device pixels are the multiples of this step.
    const int step = kUnscaledOutput / std::gcd(outputScale, kUnscaledOutput);
    if (step > kMaxScale) return unscaled;
    return std::max(step, unscaled - unscaled % step);
}
