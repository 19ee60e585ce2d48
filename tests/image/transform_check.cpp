/*
 * Names a blend for failure messages: alpha reads "blended", unlisted values "opaque".
 */
#include "transform_check.h"

const char* blendName(ImageBlend blend) {
  switch (blend) {
    case ImageBlend::keyed:
      return "keyed";
    case ImageBlend::alpha:
      return "blended";
    default:
      return "opaque";
  }
}
