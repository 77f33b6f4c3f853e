/*
 * The constructor builds the whole screen in a fixed order: background, rows, fitting, then
 * header, because each step measures or fills in what an earlier one recorded. tabs_ ties a tab's
 * label to its list of rows, and rows_ ties a catalogue id to its buy button and availability
 * test. After that the screen only reacts: touches on buttons and tabs change opacity and colours,
 * and touch() turns the touches it is given into a drag that moves the whole group. The scroll
 * limits come from the active tab's row count and are worked out anew at the start of each drag.
 */
#include "view/store.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "QuarnelLib/TextExtensions.h"
#include "events/EventNames.h"
#include "util/ValueNumber.h"
#include "view/commaGroup.h"
#include "view/place.h"

namespace game {

namespace {

using engine::ReferencePoint;

constexpr engine::Color white{255, 255, 255, 255};
// The room kept between a fitted piece (rows, tabs, descriptions) and what it must not pass.
constexpr double kFitMargin = 6;
constexpr engine::Color activeGreen{136, 172, 89, 255};

// For counted goods: a count of zero or below means the item can be bought again.
bool noneLeft(const Registry& registry, const char* key) {
  return numberOf(registry.getVar(key)) <= 0;
}
bool notSet(const Registry& registry, const char* key) {
  return !registry.getVar(key).isSet();
}

}  // namespace

// Members are destroyed in reverse order of declaration, so listeners_ goes first, then
// onDisplay_, and both before the group and rows that the callbacks use.
StoreScreen::StoreScreen(const Foundation& foundation, PurchaseDelegate& delegate)
    : foundation_(foundation),
      delegate_(delegate),
      screen_(foundation.lib.screen),
      sheet_(foundation.sheets.grabSheet("spritesBg" + foundation.lib.screen.suffix)),
      group_(foundation.lib.display.newGroup()),
      onDisplay_(engine::removedWhenDropped(group_)) {
  // The availability tests below hold a reference to the registry and read it at each call, so a
  // purchase shows up without the rows being rebuilt.
  const Registry& registry = foundation_.lib.registry;
  buildBackground();
  const std::vector<RowContent> coins{
      {"duplicator", "duplicatorID", "DUPLICATOR", "Permanently DOUBLE all your earnings.",
       [&registry] { return notSet(registry, "duplicator"); }},
      {"quadrilator", "quadralatorID", "QUADRALATOR", "Permanently QUADRUPLE all your earnings.",
       [&registry] { return notSet(registry, "quadralator"); }}};
  const auto always = [] { return true; };
  // Rows are told apart by id, not by icon: both defibrillator packs share "defib". Each id needs
  // a price in the delegate's catalogue, which buildRow() looks up.
  const std::vector<RowContent> items{
      {"medkit", "medKit1ID", "MED KIT (SINGLE USE)",
       "This disposable item can be used to regain 50% health.", always},
      {"medkit5", "medKit5ID", "MED KIT (5 PACK)", "Keep your energy up with 5 med kits.", always},
      {"bugBomb", "bugBomb1ID", "BUG BOMB (SINGLE USE)",
       "This disposable item clears the screen of all those pesky skeeters.", always},
      {"bugBomb5", "bugBomb5ID", "BUG BOMB (5 PACK)", "It's time to go to war!", always},
      {"voruzBoost", "boostID", "VORUZ BOOST (SINGLE USE)",
       "This drink will give a kick in the pants. Run Voruz! Run!", always},
      {"defib", "defibrillator1ID", "DEFIBRILLATOR (Single Use)",
       "This disposable item brings you back from the dead.", always},
      {"defib", "defibrillator3ID", "DEFIBRILLATOR (3 Pack)",
       "Nothing will be able to stop you. You are a machine.", always}};
  const std::vector<RowContent> clothing{
      {"rarUdu", "rarUduID", "BEE MIT", "Squash 3 bees without getting stung.",
       [&registry] { return noneLeft(registry, "rarudu"); }},
      {"shirt", "shirtID", "T-SHIRT",
       "Skeeter bites don't hurt as bad when you're wearing a shirt.",
       [&registry] { return notSet(registry, "shirt"); }}};
  // This must be known before the first buildRows() call, since buildRow() sets its description at
  // this size. All three lists are measured together so that the tabs match.
  descriptionSize_ = descriptionSize({&coins, &items, &clothing});
  buildRows("coins", coins);
  buildRows("items", items);
  buildRows("clothing", clothing);
  // Fitting needs the rows of all tabs to exist, because one scale and one button column serve
  // them all.
  fitRowsToScreen();
  buildHeader();
}

void StoreScreen::listen() {
  listeners_.add(foundation_.ledger.addEventListener(ledger::inventory, [this](const Event&) {
    // This only brings the button back to full opacity once none are left; dimming is done by
    // hideBuy() after a purchase.
    if (noneLeft(foundation_.lib.registry, "rarudu")) rows_.at("rarUduID").buy->alpha = 1;
  }));
  listeners_.add(foundation_.bus.addEventListener(
      bus::updateCurrencyDisplay, [this](const Event&) { updateCurrencyDisplay(); }));
}

std::string StoreScreen::font(const char* global) const {
  return foundation_.lib.fonts.font(global).value_or("");
}

std::shared_ptr<engine::DisplayObject> StoreScreen::grab(
    const std::string& prefix, const std::shared_ptr<engine::Group>& parent) const {
  auto sprite = sheet_->grabSprite(prefix, true);
  parent->insert(sprite);
  return sprite;
}

void StoreScreen::buildBackground() {
  Display& display = foundation_.lib.display;
  const double left = screen_.screenLeft;
  const double bottom = screen_.screenBottom;
  auto ground = display.newRect({.parent = group_,
                                 .x = left,
                                 .y = bottom + 20,
                                 .width = screen_.screenWidth,
                                 .height = StoreLayout::height});
  ground->setFillColor({63, 46, 32, 255});

  // The image is 534 wide, so a screen of 320 gives a scale of about 0.6 on both axes.
  const double stripeScale = screen_.screenWidth / 534;
  // Stepping by two puts a stripe behind every other row: i = 1 lies at bottom + 117 and i = 3 at
  // bottom + 347, two row heights further down. The second entry of stripes_ thus belongs to the
  // third row, which activateTab() relies on.
  for (int i = 1; i <= StoreLayout::maxRows; i += 2) {
    auto stripe = display.newImageRect(
        {.parent = group_, .file = "png_lightDirt.png", .width = 534, .height = 121, .key = "tl"});
    stripe->xScale = stripe->yScale = stripeScale;
    place(*stripe, ReferencePoint::topLeft, left, bottom + 117 + (i - 1) * StoreLayout::rowHeight);
    stripes_.push_back(stripe);
  }

  // Each side shadow is a rectangle lying across the edge, turned so that its gradient
  // runs from the screen edge inwards.
  const engine::Gradient shadow{.top = {20, 20, 20, 0}, .bottom = {20, 20, 20, 100}};
  for (const bool leftSide : {true, false}) {
    auto side = display.newRect({.parent = group_,
                                 .x = leftSide ? left : screen_.screenRight,
                                 .y = bottom + 20,
                                 .width = StoreLayout::height,
                                 .height = 50,
                                 .key = leftSide ? "bl" : "br"});
    side->setFillGradient(shadow);
    side->rotation = leftSide ? 90 : -90;
  }

  // Each piece covers half the screen's width, and the two meet at the centre, one held by its
  // right corner and the other by its left.
  const double grassScale = screen_.screenWidth * 0.5 / 256;
  for (const auto point : {ReferencePoint::topRight, ReferencePoint::topLeft}) {
    auto grass = display.newImageRect(
        {.parent = group_, .file = "png_grassDirt.png", .width = 256, .height = 40});
    grass->xScale = grass->yScale = grassScale;
    place(*grass, point, screen_.centerX, bottom);
  }
}

// The list starts transparent until activateTab() shows it. The tab's label group and text stay
// null here, and buildTab() fills them in by name.
void StoreScreen::buildRows(const std::string& tab, const std::vector<RowContent>& rows) {
  auto group = foundation_.lib.display.newGroup();
  group_->insert(group);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto row = buildRow(rows[i]);
    group->insert(row);
    row->y = static_cast<double>(i) * StoreLayout::rowHeight;
  }
  group->alpha = 0;
  tabs_.push_back({.name = tab,
                   .group = nullptr,
                   .text = nullptr,
                   .rows = group,
                   .numRows = static_cast<int>(rows.size())});
}

// A row is laid out wider than a portrait screen (its icon hangs left of its origin, its buy
// button ends beyond 300): every row shrinks by one factor, so that the widest fits between the
// screen's edges with room for the side shadows. Then every row of every tab moves so that its
// buy button starts in one column, the rows of all tabs together centred on the screen, so the
// column stands still from tab to tab.
void StoreScreen::fitRowsToScreen() {
  constexpr double kRowMargin = 12;
  double widest = 0;
  // Widths are taken before any scaling. With a widest row of 400 on a screen of 320, the factor
  // is (320 - 24) / 400 = 0.74; the cap at 1 keeps narrow rows from growing.
  for (const Tab& tab : tabs_)
    for (const auto& row : tab.rows->children()) widest = std::max(widest, row->contentWidth());
  const double fit =
      widest > 0 ? std::min(1.0, (screen_.screenWidth - 2 * kRowMargin) / widest) : 1;
  for (const Tab& tab : tabs_) {
    // Scaling has to come before the moves below, as they read the bounds of the scaled rows.
    for (const auto& row : tab.rows->children()) row->xScale = row->yScale = fit;
    place(*tab.rows, ReferencePoint::topLeft, 0, screen_.screenBottom + 130);
  }
  double left = std::numeric_limits<double>::max();
  double right = std::numeric_limits<double>::lowest();
  for (const auto& [id, entry] : rows_) {
    engine::DisplayObject& row = *entry.buy->parent();
    // This brings the button's left edge to 0, whatever the row's own width. Content bounds are
    // used as parent units here, so the groups above the rows must be unscaled.
    row.x -= entry.buy->contentBounds().xMin;
    left = std::min(left, row.contentBounds().xMin);
    right = std::max(right, row.contentBounds().xMax);
  }
  // If the rows then span -200 to 60 and the centre is 160, the shift is 230: the span becomes 30
  // to 290 and the buttons start at 230.
  const double shift = screen_.centerX - (left + right) / 2;
  for (const auto& [id, entry] : rows_) entry.buy->parent()->x += shift;
}

std::shared_ptr<engine::Group> StoreScreen::buildRow(const RowContent& content) {
  Display& display = foundation_.lib.display;
  auto row = display.newGroup();
  place(*grab(content.icon, row), ReferencePoint::topCenter, -50, 10);
  display.newText({.parent = row,
                   .text = content.title,
                   .x = 10,
                   .y = 6,
                   .font = font("kingCool"),
                   .size = 24,
                   .key = "tl"});
  auto description = buildDescription(content.description, descriptionSize_);
  row->insert(description);
  description->x = 10;
  description->y = android() ? 28 : 33;
  // The coin price is read from the android entry on every platform, so each listed id needs one
  // with "coins".
  const auto& price = delegate_.catalogue().prices.at(content.id).android;
  auto priceText = display.newText({.parent = row,
                                    .text = commaGroup(price->at("coins")),
                                    .x = 280,
                                    .y = 6,
                                    .font = font("kingCool"),
                                    .size = 24,
                                    .key = "tc"});
  auto buy = grab("buyButton", row);
  place(*buy, ReferencePoint::topCenter, 280, 41);
  row->setReferencePoint(ReferencePoint::topRight);

  // The entry is dimmed or lit before it enters rows_, which is why hideBuy() takes a Row and not
  // an id.
  Row entry{.buy = buy, .available = content.available};
  hideBuy(entry);
  // The price ends 12 units left of the coin's centre, or further where the coin is so wide that
  // it would touch the price.
  auto coin = grab("coin", row);
  place(*coin, ReferencePoint::center, 302, 21);
  // Both the old and the new reference point lie on the text's top edge, so passing its own y
  // keeps the height while the right edge moves.
  place(*priceText, ReferencePoint::topRight, coin->x - iconClearance(*coin, 12), priceText->y);

  // The handler owns a copy of the id and looks the row up at touch time, because content and
  // entry are gone by then. Availability is asked again here, since a dimmed button differs only
  // in opacity. The purchase callback uses this screen, so it must run while the screen exists.
  listeners_.add(
      buy->addTouchListener([this, id = std::string(content.id)](const engine::TouchEvent& event) {
        if (event.phase != engine::TouchPhase::began) return false;
        if (!rows_.at(id).available()) return false;
        delegate_.purchase(id, [this, id] {
          hideBuy(rows_.at(id));
          if (updateMultiplier_) updateMultiplier_();
        });
        return true;
      }));
  // emplace() keeps an existing entry, so ids must be unique; a second row with the same id would
  // be left out of the column alignment.
  rows_.emplace(content.id, std::move(entry));
  return row;
}

// Lines of up to 37 characters, fewer where the text face is too wide for them to end left of
// the buy button (which starts at 244 in the row, the description at 10).
std::shared_ptr<Paragraph> StoreScreen::buildDescription(const char* text, double size) const {
  constexpr double buyButtonLeft = 244;
  constexpr double descriptionLeft = 10;
  // This comes to 244 - 10 - 6 = 228 units.
  constexpr double widest = buyButtonLeft - descriptionLeft - kFitMargin;
  const ParagraphOptions options{
      .size = size, .font = font("din"), .lineHeight = 1.2, .align = "left"};
  Display& display = foundation_.lib.display;
  for (std::size_t characters = 37;; --characters) {
    auto description = display.newParagraph(text, characters, options);
    // At 20 characters the text is accepted even if still too wide, which ends the loop. Rejected
    // attempts are taken off the display before the next one.
    if (description->contentWidth() <= widest || characters <= 20) return description;
    description->removeSelf();
  }
}

// Every description is set at one size: the 17 asked, or less where the text face is so wide
// that a description would take a third line and hang below its row's light stripe.
double StoreScreen::descriptionSize(
    std::initializer_list<const std::vector<RowContent>*> tabs) const {
  constexpr double asked = 17;
  constexpr double smallest = 11;
  // A trial description is built for each row and removed again, with its children counted as
  // lines. Since buildDescription() wraps earlier when a face is wide, a large size can push the
  // text to a third line, and a smaller size can bring it back to two.
  const auto fits = [&](double size) {
    for (const auto* rows : tabs) {
      for (const RowContent& row : *rows) {
        const auto description = buildDescription(row.description, size);
        const bool twoLines = description->numChildren() <= 2;
        description->removeSelf();
        if (!twoLines) return false;
      }
    }
    return true;
  };
  // Sizes go 17, 16.5, 16 and so on; 11 is taken without a trial, so long texts may still have
  // more lines there.
  double size = asked;
  while (size > smallest && !fits(size)) size -= 0.5;
  return size;
}

// Despite the name this works both ways: an available row gets full opacity, another 0.2.
void StoreScreen::hideBuy(const Row& row) const {
  row.buy->alpha = row.available() ? 1 : 0.2;
}

void StoreScreen::buildHeader() {
  Display& display = foundation_.lib.display;
  // With screenLeft at -20 and screenRight at 340 this is 320, so the balance stands in from the
  // edge by the overhang. updateCurrencyDisplay() uses the same sum and must stay in step.
  const double right = screen_.screenRight + screen_.screenLeft;
  balance_ = display.newText(
      {.parent = group_,
       .text = "Your Coins:  " + commaGroup(foundation_.ledger.getInventory("coins")),
       .x = right - 60,
       .y = screen_.screenBottom + 45 - (android() ? 4 : 0),
       .font = font("dinMedium"),
       .size = 18,
       .key = "tr"});
  auto coin = grab("coin", group_);
  coin->xScale *= 0.7;
  coin->yScale *= 0.7;
  place(*coin, ReferencePoint::center, right - 50, screen_.screenBottom + 53);

  // Tabs are built ITEMS first, each 10 units right of the one before. Where the text face
  // makes the row of tabs run past the screen's right edge, every tab shrinks by one factor.
  constexpr double gap = 10;
  const double left = screen_.centerX - 105.6;
  const std::array<const char*, 3> names{"items", "clothing", "coins"};
  double tabsWidth = 0;
  for (const char* name : names) {
    // All tabs are first built at the same spot just to measure them; the second loop spreads them
    // out.
    buildTab(name, left, screen_.screenBottom + 72);
    tabsWidth += tab(name)->contentWidth();
  }
  // For a screen from 0 to 320 centred on 160, left is 54.4 and the room 320 - 6 - 54.4 - 20 =
  // 239.6. Tabs 300 wide together then shrink to about 0.8, while the gaps keep their size.
  const double room = screen_.screenRight - kFitMargin - left - gap * (names.size() - 1);
  const double fit = std::min(1.0, room / tabsWidth);
  double x = left;
  for (const char* name : names) {
    auto shown = tab(name);
    // The scale is set before the right edge is read, so the next tab follows the shrunken width.
    shown->xScale = shown->yScale = fit;
    shown->x = x;
    x = shown->contentBounds().xMax + gap;
  }
  // This can only run once every tab has its text, because it recolours all of them.
  activateTab("items");

  upArrow_ = grab("upArrow", group_);
  place(*upArrow_, ReferencePoint::topLeft, screen_.screenLeft + 20, screen_.screenBottom + 55);
  listeners_.add(upArrow_->addTouchListener([this](const engine::TouchEvent& event) {
    if (event.phase == engine::TouchPhase::ended)
      foundation_.bus.dispatchEvent({.name = std::string(bus::exitStore)});
    return true;
  }));
}

void StoreScreen::buildTab(const std::string& name, double x, double y) {
  Display& display = foundation_.lib.display;
  auto tabGroup = display.newGroup();
  group_->insert(tabGroup);
  auto text = display.newText({.parent = tabGroup,
                               .text = uppercased(name),
                               .x = 0,
                               .y = android() ? -5.0 : 0.0,
                               .font = font("din"),
                               .size = 24});
  // The plate takes its size from the text, 1.3 times each way, so it is made second and then sent
  // behind it.
  auto back = display.newRoundedRect({.parent = tabGroup,
                                      .x = -1,
                                      .y = -6,
                                      .width = text->contentWidth() * 1.3,
                                      .height = text->contentHeight() * 1.3,
                                      .cornerRadius = 13});
  back->setFillColor({0, 0, 0, 100});
  back->toBack();
  place(*tabGroup, ReferencePoint::topLeft, x, y);
  for (Tab& t : tabs_)
    if (t.name == name) {
      t.group = tabGroup;
      t.text = text;
    }
  listeners_.add(tabGroup->addTouchListener([this, name](const engine::TouchEvent& event) {
    if (event.phase == engine::TouchPhase::began) activateTab(name);
    return false;
  }));
}

// The name must be one that buildRows() recorded: any other makes every list transparent while
// activeTab_ and activeRows_ keep their old values.
void StoreScreen::activateTab(const std::string& name) {
  for (Tab& t : tabs_) {
    const bool active = t.name == name;
    t.text->setTextColor(active ? activeGreen : white);
    t.rows->alpha = active ? 1 : 0;
    if (!active) continue;
    activeTab_ = name;
    activeRows_ = t.numRows;
    // The second stripe lies behind the third row, so the two-row tabs hide it and the seven items
    // show it.
    stripes_.at(1)->alpha = activeRows_ < 3 ? 0 : 1;
  }
}

void StoreScreen::updateCurrencyDisplay() {
  balance_->setText("Your Coins:  " + commaGroup(foundation_.ledger.getInventory("coins")));
  // The new number may be wider or narrower, so the text is anchored again by its right corner to
  // stay clear of the coin beside it.
  balance_->setReferencePoint(ReferencePoint::topRight);
  balance_->x = screen_.screenRight + screen_.screenLeft - 60;
}

std::shared_ptr<engine::DisplayObject> StoreScreen::buyButton(const std::string& id) const {
  const auto found = rows_.find(id);
  return found == rows_.end() ? nullptr : found->second.buy;
}

std::shared_ptr<engine::DisplayObject> StoreScreen::tab(const std::string& name) const {
  for (const Tab& t : tabs_)
    if (t.name == name) return t.group;
  return nullptr;
}

std::shared_ptr<engine::Group> StoreScreen::rowGroup(const std::string& name) const {
  for (const Tab& t : tabs_)
    if (t.name == name) return t.rows;
  return nullptr;
}

bool StoreScreen::touch(const engine::TouchEvent& event) {
  // sawTouch_ is never cleared, so only the very first event this screen receives can start a drag
  // with a "moved". Later moves without a "began" find no active drag and are ignored.
  const bool first = !sawTouch_;
  sawTouch_ = true;
  switch (event.phase) {
    case engine::TouchPhase::began:
      beginDrag(event);
      break;
    case engine::TouchPhase::moved:
      if (first) beginDrag(event);
      if (drag_.active) moveDrag(event);
      break;
    case engine::TouchPhase::ended:
    case engine::TouchPhase::cancelled:
      // A release that follows no "began" on the list has no drag to end.
      if (drag_.active) endDrag();
      break;
  }
  return true;
}

void StoreScreen::beginDrag(const engine::TouchEvent& event) {
  foundation_.lib.methods.setStageFocus(group_);
  // The top limit is taken once, at the first drag, and kept for good, so the group must already
  // stand at its opened position by then.
  if (!top_) top_ = group_->y;
  const double top = *top_;
  // With top at -480, a screen height of 480 and seven rows (7 * 120 + 95 = 935), the bottom limit
  // is -935. range_ is 8% of that, 74.8.
  bottom_ = top - StoreLayout::getHeightForNumRows(activeRows_) + screen_.screenHeight;
  range_ = std::abs(bottom_ - 1.08 * bottom_);
  // Lists of fewer than three rows do not scroll, so both limits become the same.
  if (activeRows_ < 3) bottom_ = top;
  drag_ = {.active = true,
           .startY = group_->y,
           .startTouchY = event.y,
           .previousY = event.y,
           .lastY = event.y,
           .springTarget = std::nullopt,
           .springTime = 0};
  // A flick still running would go on moving the group against the finger.
  foundation_.lib.tweens.cancel(flick_);
  flick_ = nullptr;
}

void StoreScreen::moveDrag(const engine::TouchEvent& event) {
  // The spring is decided afresh on every move, so only the last position before the release
  // counts. The last two touch heights are kept for endDrag() to judge the speed.
  drag_.springTarget.reset();
  drag_.previousY = drag_.lastY;
  drag_.lastY = event.y;
  if (activeRows_ < 3) return;
  // Measuring from the start of the drag, not from the last move, keeps the damping below from
  // adding up.
  const double proposed = drag_.startY + (event.y - drag_.startTouchY);
  double y = proposed;
  if (proposed < bottom_) {
    const double d = bottom_ - proposed;
    // Past the limit the list follows at just under half speed. With the limit at -935 and range_
    // 74.8, a pull 40 beyond moves it by 40 * (0.5 - 0.027), about 18.9, to -953.9.
    y = bottom_ - d * (0.5 - 0.05 * d / range_);
  }
  // The top has no rubber band; the list stops there at once.
  y = std::min(y, *top_);
  group_->y = y;
  if (y < bottom_) {
    drag_.springTarget = bottom_;
    // Between the limit and 8% past it, a longer overshoot gets a longer way back: at -953.9 the
    // time is 400 * (1 - 55.9 / 74.8), about 101.
    drag_.springTime = 400 * (1 - std::min(1.0, std::abs(y - 1.08 * bottom_) / range_));
  }
}

void StoreScreen::endDrag() {
  foundation_.lib.methods.removeStageFocus();
  // Springing back wins over a flick, as the list is then outside its limits.
  if (drag_.springTarget) {
    moveTo(*drag_.springTarget, drag_.springTime);
  } else if (activeRows_ >= 3) {
    // The flick carries on for four times the last move: 15 units up sends the list 60 further,
    // cut off at the limits. std::clamp needs bottom_ to be no greater than the top, which holds
    // while the list is at least as tall as the screen.
    const double target = group_->y + 4 * (drag_.lastY - drag_.previousY);
    flick_ = moveTo(std::clamp(target, bottom_, *top_), 250);
  }
  drag_.active = false;
  drag_.springTarget.reset();
}

engine::Tweens::Handle StoreScreen::moveTo(double y, double time) const {
  return foundation_.lib.tweens.to(group_,
                                   {.y = y, .time = time, .easing = engine::Easing::outQuad});
}

}  // namespace game
