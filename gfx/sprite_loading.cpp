/*
 * Moves each decoded image of a container into a name-sorted sprite collection, with the entry's
 * colour key.
 */
#include "gfx/sprite_loading.h"

#include <string>

#include "gfx/graph_collection.h"
#include "gfx/surface_collection.h"

void LoadSprites(TGraphCollection&& container, TSurfaceSortCollection& sprites,
                 const std::function<void()>& pump) {
  sprites.Clear();
  for (int i = 0; i < container.Count(); ++i) {
    const int index = sprites.AddSurface(std::string(container.GetName(i)), container.TakeGraphic(i));
    // When the image cannot become a surface, index is -1 and setting the key is skipped.
    if (index >= 0) sprites.GetSurface(index)->SetColorKey(container.GetColorKey(i));
    if (pump) pump();
  }
}
