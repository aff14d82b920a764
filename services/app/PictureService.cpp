/*
 * Serves stored pictures by name and takes new ones in. Import goes from the cheap checks to the
 * costly one, and nothing reaches the store until all have passed; Get applies the same name rule
 * before it asks the store.
 */
#include "services/app/PictureService.h"

#include "services/core/FieldRules.h"
#include "services/store/PictureDecoder.h"
#include "services/store/PictureInfo.h"

namespace services {

ServiceReply PictureService::Get(const std::string& name) {
  if (!FieldRules::IsPictureName(name)) return ServiceReply::Text(404, "Not found");
  auto picture = store_.GetPicture(name);
  if (!picture) return ServiceReply::Text(404, "Not found");
  ServiceReply reply;
  reply.contentType = picture->contentType;
  reply.body = std::move(picture->bytes);
  reply.cacheControl = "public, max-age=3600";
  return reply;
}

std::string PictureService::Import(const std::string& name, const std::string& bytes) {
  if (!FieldRules::IsPictureName(name)) return "the name may hold only letters, digits and . _ - (at most 64)";
  if (bytes.size() > maxBytes) return "the picture is larger than 256 KiB";
  auto info = PictureInfo::Read(bytes);
  if (!info) return "the file is neither PNG nor JPEG";
  // The stated size is checked before decoding, so a small file that claims huge sides is never
  // unpacked. 128 x 128 passes, 129 x 40 does not.
  if (info->width > maxSide || info->height > maxSide)
    return "the picture is " + std::to_string(info->width) + " x " + std::to_string(info->height) +
           "; at most 128 x 128 is shown";
  // A cut-off file can still have a readable header; only decoding shows that the rest is there.
  if (!PictureDecoder::DecodesWhole(bytes, *info))
    return "the file is not a whole " + std::string(info->contentType == "image/png" ? "PNG" : "JPEG") +
           " picture (it does not decode)";
  store_.PutPicture(name, {info->contentType, bytes});
  return {};
}

}  // namespace services
