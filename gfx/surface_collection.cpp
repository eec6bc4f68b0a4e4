/*
 * Holds two surface collections. The plain one appends unnamed surfaces and addresses them by
 * index. The sorted one keeps entries ordered by name, finds them by binary search, and takes
 * surfaces only through AddSurface. Index accessors return null or an empty name when out of range
 * instead of throwing.
 */
#include "gfx/surface_collection.h"

#include <algorithm>
#include <utility>

#include "base/image.h"

std::unique_ptr<TSurface> TSurfaceCollection::MakeSurface(TImage image) {
  auto surface = std::make_unique<TSurface>();
  // A failed load gives nullptr, which the adders turn into -1.
  if (!surface->LoadImage(std::move(image))) return nullptr;
  return surface;
}

// The qualified call uses this class's AddFromDIB even in a subclass that overrides it; the index
// is dropped.
void TSurfaceCollection::AddFromBitmap(const TImage& image) { TSurfaceCollection::AddFromDIB(image); }

int TSurfaceCollection::AddFromDIB(const TImage& image) {
  std::unique_ptr<TSurface> surface = MakeSurface(image);
  if (!surface) return -1;
  FEntries.push_back({std::string(), std::move(surface)});
  // The new surface is the last entry, so its index is Count() - 1.
  return Count() - 1;
}

TSurface* TSurfaceCollection::GetSurface(int index) const {
  return InRange(index) ? FEntries[index].Surface.get() : nullptr;
}

const std::string& TSurfaceCollection::GetName(int index) const {
  static const std::string kNone;
  return InRange(index) ? FEntries[index].Name : kNone;
}

void TSurfaceCollection::Delete(int index) {
  if (InRange(index)) FEntries.erase(FEntries.begin() + index);
}

// The sorted collection ignores unnamed adds, so its order by name cannot be broken.
void TSurfaceSortCollection::AddFromBitmap(const TImage&) {}

int TSurfaceSortCollection::AddFromDIB(const TImage&) { return -1; }

// std::string compares its bytes as unsigned char, which is exactly the order wanted here.
TFindResult TSurfaceSortCollection::Find(const std::string& name) const {
  const auto at = std::lower_bound(FEntries.begin(), FEntries.end(), name,
                                   [](const TEntry& entry, const std::string& sought) { return entry.Name < sought; });
  // When the name is not found, Index is its insertion point: with "a" and "c" stored, seeking "b"
  // gives Found false and Index 1.
  return {at != FEntries.end() && at->Name == name, static_cast<int>(at - FEntries.begin())};
}

TSurface* TSurfaceSortCollection::FindSurface(const std::string& name) const {
  const TFindResult found = Find(name);
  return found.Found ? FEntries[found.Index].Surface.get() : nullptr;
}

int TSurfaceSortCollection::AddSurface(const std::string& name, TImage image) {
  return AddSurface(name, MakeSurface(std::move(image)));
}

int TSurfaceSortCollection::AddSurface(const std::string& name, std::unique_ptr<TSurface> surface) {
  if (!surface) return -1;
  const TFindResult found = Find(name);
  // A name already present has its surface replaced at the same index; a new name is inserted
  // instead, shifting every later index up by one.
  if (found.Found)
    FEntries[found.Index].Surface = std::move(surface);
  else
    FEntries.insert(FEntries.begin() + found.Index, {name, std::move(surface)});
  return found.Index;
}
