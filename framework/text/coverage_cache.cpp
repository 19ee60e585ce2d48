/*
 * Stores coverage by text within a count limit and a byte limit. Lookups that hit and insertions
 * take stamps from one rising counter, so the smallest stamp marks the entry to evict. The byte
 * total changes with each insertion and eviction.
 */
#include "framework/text/detail/font_face.h"

namespace framework::detail {

std::shared_ptr<const Coverage> CoverageCache::find(const std::string& text) {
  const auto found = entries_.find(text);
  if (found == entries_.end()) return nullptr;
  found->second.lastUse = ++uses_;
  return found->second.coverage;
}

void CoverageCache::keep(const std::string& text, std::shared_ptr<const Coverage> coverage) {
  // Read before the pointer is moved into the entry; coverage must not be null.
  const std::size_t size = coverage->values.size();
  // A coverage over the limit would empty the whole cache and still not fit.
  if (size > maxBytes || entries_.count(text) != 0) return;
  while (!entries_.empty() && (entries_.size() >= maxTexts || bytes_ + size > maxBytes)) dropLeastRecent();
  entries_.emplace(text, Entry{std::move(coverage), ++uses_});
  bytes_ += size;
}

// A linear search: it runs only when a full cache takes a new text, over at most 64 entries.
void CoverageCache::dropLeastRecent() {
  auto oldest = entries_.begin();
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
    if (entry->second.lastUse < oldest->second.lastUse) oldest = entry;
  // Subtracted before the erase, which invalidates the iterator.
  bytes_ -= oldest->second.coverage->values.size();
  entries_.erase(oldest);
}

}  // namespace framework::detail
