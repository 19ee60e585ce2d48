/*
 * Compresses four-channel samples into a JPEG file with libjpeg, one row at a time. The setup
 * order matters, because each libjpeg helper overwrites fields that the following lines adjust.
 */
#include "jpeg_writer.h"

#include <cstdio>
#include <jpeglib.h>

bool writeCmykJpeg(const std::string& fileName, int width, int height,
                   const std::vector<std::uint8_t>& samples, FourChannelJpeg coding) {
  std::FILE* file = std::fopen(fileName.c_str(), "wb");
  if (file == nullptr) return false;
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 4;
  info.in_color_space = JCS_CMYK;
  // Reads in_color_space, so that has to be set first.
  jpeg_set_defaults(&info);
  jpeg_set_colorspace(&info, coding.ycck ? JCS_YCCK : JCS_CMYK);
  // Must follow jpeg_set_colorspace, which for YCCK sets 2 x 2 sampling on Y and K and so would
  // halve the other two channels.
  for (int c = 0; c < 4; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  // jpeg_set_colorspace turns the marker on for both codings, so it is overridden here.
  info.write_Adobe_marker = coding.adobeMarker ? TRUE : FALSE;
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(&samples[static_cast<std::size_t>(info.next_scanline) * width * 4]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(file) == 0;
}
