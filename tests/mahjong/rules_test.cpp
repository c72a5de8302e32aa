/*
 * Checks the tile rules and the dealing against a second statement of the rules, written from bare
 * places. Layouts drawn as text become tables whose free, neighbouring and enclosed tiles are
 * compared with lists worked out by hand. The dealing tests make attempts until one finishes,
 * apply it, and replay its pairs on a set of places, so that a solution isn't judged by the
 * table's own idea of a free tile. The shipped boards go through the same replay after checks of
 * stacking, size and likeness.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/base/random.h"
#include "engine/data/data_node.h"
#include "mahjong/layouts.h"
#include "mahjong/rules/deal.h"
#include "support/temp_folder.h"

namespace game::mahjong {
namespace {

using testing::ElementsAre;

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (int i = 0; i < 34; ++i) names.push_back(std::to_string(i));
  // With the 34 numbers this makes 42 names. Indices 34 to 41 are the pictures that a deal lays
  // once each, while the lower ones come four times.
  names.insert(names.end(), 4, "season");
  names.insert(names.end(), 4, "plant");
  return names;
}

// The dice hold a reference, so the source must outlive them. Attempts that share a source draw on
// from where the last one stopped, which is what makes a retry differ.
Dice DiceOf(RandomSource& random) {
  return [&random](int count) { return random.Int(0, count); };
}

// A place is the upper left cell of a tile two cells wide and two high, so two tiles share a cell
// when both distances are below 2. Layers are left to the caller.
bool Overlap(Place a, Place b) {
  return std::abs(a.row - b.row) < 2 && std::abs(a.column - b.column) < 2;
}

/// The rule once more, from the tiles' places alone.
bool IsFreeAmong(const std::set<Place>& places, Place tile) {
  const auto any = [&](int layer, auto test) {
    return std::ranges::any_of(places, [&](Place p) { return p.layer == layer && test(p); });
  };
  const auto walledAt = [&](int column) {
    return any(tile.layer,
               [&](Place p) { return p.column == column && std::abs(p.row - tile.row) < 2; });
  };
  // Only the layer directly above can cover a tile. A wall stands exactly two columns off and may
  // be shifted by a row: a tile at row 0, column 2 is shut in by tiles at row 1, columns 0 and 4.
  return !any(tile.layer + 1, [&](Place p) { return Overlap(p, tile); }) &&
         !(walledAt(tile.column - 2) && walledAt(tile.column + 2));
}

testing::AssertionResult Clears(const Table& table, const std::vector<TilesPair>& pairs) {
  std::set<Place> left;
  for (const TileId tile : table.remaining()) left.insert(table.place(tile));
  for (const auto [a, b] : pairs) {
    // Both tiles are tested before either is taken away, as in a real move. The erase fails for a
    // tile that is already gone or is paired with itself. Values are compared rather than indices,
    // because a picture laid once would find no partner by index.
    if (!IsFreeAmong(left, table.place(a)) || !IsFreeAmong(left, table.place(b)) ||
        table.face(a).value != table.face(b).value || !left.erase(table.place(a)) ||
        !left.erase(table.place(b))) {
      return testing::AssertionFailure() << "tiles " << a << " and " << b << " are no move";
    }
  }
  return testing::AssertionResult(left.empty()) << left.size() << " tiles are left";
}

/// Makes attempts until one is complete, and applies it.
std::vector<TilesPair> DealOut(Table& table, const std::function<Deal()>& newAttempt) {
  // An attempt can end in a dead end, hence the retries. If all 30 fail, the table stays as it
  // was, and the empty list makes Clears fail with the number of tiles left.
  for (int attempt = 0; attempt < 30; ++attempt) {
    if (Deal deal = newAttempt(); deal.Finish()) {
      deal.ApplyTo(table);
      return deal.pairs();
    }
  }
  return {};
}

std::map<int, int> PictureCounts(const Table& table) {
  std::map<int, int> counts;
  for (const TileId tile : table.remaining()) ++counts[table.face(tile).index];
  return counts;
}

TEST(Rules, ATileIsFreeWithNothingOnItAndASideOpen) {
  const struct {
    std::vector<std::string> layers;
    std::vector<TileId> free;
  } kCases[] = {
      {{"1.1.1.1+.......+......."}, {0, 3}},
      {{"..1....+1...1.1+......."}, {1, 3}},        // Half a neighbour walls a tile in.
      {{"1...1..+.......+..1...1"}, {0, 1, 2, 3}},  // A corner does not.
      {{"1.1...1+.......+.......", ".......+.1.....+......."}, {2, 3}},  // A quarter covers it.
  };
  // Tiles are numbered layer by layer, then row by row from the left. In the last case the upper
  // tile 3 at row 1, column 1 shares one cell with tile 0 and one with tile 1, so just 2 and 3 are
  // free.
  for (const auto& [layers, free] : kCases) {
    EXPECT_EQ(Table(ParseLayout(LayoutText(7, 3, layers))).getArrayOfMovableTiles(), free)
        << layers[0];
  }
}

TEST(Rules, NeighboursAreListedCellByCell) {
  const Table table(ParseLayout(LayoutText(6, 2, {"1.1...+....1.", "...1..+......"})));
  EXPECT_THAT(table.getTilesLeftOf(0), ElementsAre());
  // The lists hold one entry for each bordering cell, duplicates included: tile 0 touches both
  // rows of tile 1, tile 2 only its lower row, and tile 3 lies on two of its four cells.
  EXPECT_THAT(table.getTilesLeftOf(1), ElementsAre(0, 0));
  EXPECT_THAT(table.getTilesRightOf(1), ElementsAre(2));
  EXPECT_THAT(table.getTilesAbove(1), ElementsAre(3, 3));
  // Tiles 3 and 2 share column 4. Tiles 0 and 3 share both rows but no column, and the answer is
  // false, so sharing rows isn't enough.
  EXPECT_TRUE(table.isOverlappingY(3, 2));
  EXPECT_FALSE(table.isOverlappingY(0, 3));
}

TEST(Rules, OnlyATileWithNothingShowingIsEnclosed) {
  const std::string block = "1.1.1.+......+1.1.1.+......";
  Table table(ParseLayout(LayoutText(6, 4, {block, block})));
  const auto enclosed = [&] {
    std::vector<TileId> tiles = table.remaining();
    std::erase_if(tiles, [&](TileId tile) { return !table.IsEnclosed(tile); });
    return tiles;
  };
  // Tile 1 is the middle one of the lower layer's back row. Its open back doesn't count, whereas
  // tile 4 in the front row shows its front and isn't enclosed.
  EXPECT_THAT(enclosed(), ElementsAre(1));
  table.Remove(11);  // The upper tile to its front right.
  EXPECT_THAT(enclosed(), ElementsAre());
}

TEST(Deals, EveryOrderIsASolutionAndAReshuffleKeepsTheFaces) {
  const Table blank(ParseLayout(PyramidText()));
  for (int seed = 0; seed < 200; ++seed) {
    SCOPED_TRACE(seed);
    RandomSource random(seed);
    Table table = blank;
    const auto pairs =
        DealOut(table, [&] { return Deal::First(table, Names(), 9, DiceOf(random)); });
    // This must hold before the pairs are indexed below, since a failed deal returns none.
    ASSERT_TRUE(Clears(table, pairs));
    for (const auto& [picture, count] : PictureCounts(table))
      ASSERT_EQ(count, picture < 34 ? 4 : 1);

    // The pairs are in solving order, so taking them from the front is legal play. Depending on
    // the seed, 0 to 59 moves are made before the reshuffle.
    for (int i = 0; i < seed % 60; ++i) {
      table.Remove(pairs[i].tile1);
      table.Remove(pairs[i].tile2);
    }
    const auto before = PictureCounts(table);
    const auto again = DealOut(table, [&] { return Deal::Reshuffle(table, DiceOf(random)); });
    ASSERT_TRUE(Clears(table, again));
    ASSERT_EQ(PictureCounts(table), before);
  }
}

TEST(Deals, OnlyLaterAndSmallerBoardsStartAtARandomName) {
  const Table table(ParseLayout(LayoutText(4, 1, {"1.1."})));
  RandomSource random;
  const auto firstPictures = [&](int boardNumber) {
    std::set<int> seen;
    // If the 21 starts are equally likely, the chance that 300 draws miss one of them is about 1
    // in 100,000.
    for (int i = 0; i < 300; ++i) {
      Table dealt = table;
      DealOut(dealt, [&] { return Deal::First(table, Names(), boardNumber, DiceOf(random)); });
      seen.insert(dealt.face(0).index);
    }
    return seen;
  };
  EXPECT_THAT(firstPictures(2), ElementsAre(0));
  const std::set<int> later = firstPictures(3);
  // 21 different pictures with 20 as the highest can only be 0 to 20.
  EXPECT_EQ(later.size(), 21u);
  EXPECT_EQ(*later.rbegin(), 20);
}

/// The places, mirrored as asked and moved to the top left corner.
std::set<Place> Normalized(std::vector<Place> places, int columnSign, int rowSign) {
  // Negating moves the corner to a tile's other side, but by the same amount for every tile, so
  // the shift below removes it: columns 0, 2, 6 become 0, -2, -6 and then 6, 4, 0. The list must
  // not be empty.
  for (Place& place : places) place = {place.layer, place.row * rowSign, place.column * columnSign};
  const int top = std::ranges::min(places, {}, &Place::row).row;
  const int left = std::ranges::min(places, {}, &Place::column).column;
  std::set<Place> moved;
  for (const Place p : places) moved.insert({p.layer, p.row - top, p.column - left});
  return moved;
}

void ExpectSoundlyStacked(const std::vector<Place>& places) {
  std::set<Place> cells;
  for (const auto [layer, row, column] : places) {
    for (const int i : {0, 1, 2, 3}) {
      const Place cell{layer, row + i / 2, column + i % 2};
      EXPECT_TRUE(cells.insert(cell).second) << "two tiles overlap";
      // Each of the four cells needs support of its own. The lower layer must already be in the
      // set, so places have to be listed from the bottom layer up.
      EXPECT_TRUE(layer == 0 || cells.contains({layer - 1, cell.row, cell.column})) << "one hangs";
      EXPECT_TRUE(cell.row < 2 * 9 && cell.column < 2 * 16) << "it is too large";
    }
  }
}

TEST(ShippedBoards, KeepTheRulesOfTheCollectionAndCanBeCleared) {
  constexpr int kDeals = 100;
  RandomSource random;
  std::set<std::set<Place>> shapes;
  std::set<std::string> names;
  size_t fullBoards = 0;
  for (int number = 0; const BoardData& board : ShippedBoards()) {
    SCOPED_TRACE(board.name);
    Table table(ParseLayout(board.xmlTextData));
    const std::vector<Place>& places = table.layout().places;
    ExpectSoundlyStacked(places);
    // The increment makes the number count from 1, and the deals below read it by reference. The
    // limit of 24 to 72 tiles binds the first four boards.
    EXPECT_TRUE(++number > 4 || (places.size() >= 24 && places.size() <= 72));
    fullBoards += places.size() == 144 && table.layout().layerCount >= 3;

    EXPECT_TRUE(names.insert(board.name).second);
    // Bit 0 mirrors the columns and bit 1 the rows, so 3 is a half turn. The shape is stored after
    // the loop, or each board would collide with itself.
    for (const int mirror : {0, 1, 2, 3}) {
      EXPECT_FALSE(shapes.contains(Normalized(places, mirror & 1 ? -1 : 1, mirror & 2 ? -1 : 1)));
    }
    shapes.insert(Normalized(places, 1, 1));

    const auto newDeal = [&] { return Deal::First(table, Names(), number, DiceOf(random)); };
    int deadEnds = 0;
    // These attempts aren't applied, so the table stays undealt for the next one. At most 25 of
    // the 100 may fail.
    for (int i = 0; i < kDeals; ++i) deadEnds += !newDeal().Finish();
    EXPECT_LE(deadEnds, kDeals / 4);
    const auto pairs = DealOut(table, newDeal);
    EXPECT_TRUE(Clears(table, pairs));
  }
  EXPECT_GE(ShippedBoards().size(), 80u);
  EXPECT_GE(2 * fullBoards, ShippedBoards().size());
}

TEST(ShippedBoards, AListWithoutABoardNamesItsFile) {
  const TempFolder temp;
  const std::filesystem::path index = temp.WriteFile("index.xml", "<Boards/>");
  EXPECT_THAT(
      [&] { ReadBoards(index); },
      testing::ThrowsMessage<DataError>(index.string() + ":1: there is no board in the list"));
}

}  // namespace
}  // namespace game::mahjong
