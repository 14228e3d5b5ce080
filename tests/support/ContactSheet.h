#pragma once

#include "core/display/DisplayObject1.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/testing/TestStage.h"
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace velmora {

/// Lays display objects out in captioned cells, to be checked by a test and looked at by a person.
///
///     ContactSheet sheet(*this, "shapes");
///     sheet.add<Circle1>({{"radius", 30}});
///     sheet.finish();
///
/// With the environment variable VELMORA_SHEETS naming a folder, `finish` saves the sheet there as "shapes.png".
class ContactSheet {
public:
    static constexpr Colour PAPER = 0xDCE4EA;

    /// The cells fill the stage's width, row by row.
    ContactSheet(TestStage& testStage, std::string name, int cellWidth = 128, int cellHeight = 128)
        : testStage_(testStage), name_(std::move(name)), cellWidth_(cellWidth), cellHeight_(cellHeight),
          columns_(std::max(1, toInt(testStage.stage()->stageWidth()) / cellWidth))
    {}

    /// Makes a `T` from the bag; the caption is its class name followed by the note.
    template <class T>
    Ref<T> add(const Bag& bag = {}, const std::string& note = "")
    {
        return DisplayObject1::create<T>(addCell(classOf<T>()->name() + " " + note), bag);
    }

    void add(const std::string& caption, const Ref<DisplayObject>& object) { addCell(caption)->addChild(object); }

    /// Centres each object in its cell, fails the test for any that paints nothing, and saves the sheet when asked.
    void finish()
    {
        for (const Cell& cell : cells_) {
            centre(cell.holder);
            EXPECT_TRUE(paintsSomething(cell.holder)) << cell.caption << " is blank";
        }
        if (const char* folder = std::getenv("VELMORA_SHEETS"))
            save(std::string(folder) + "/" + name_ + ".png");
    }

private:
    static constexpr int CAPTION_HEIGHT = 16;

    /// One picture of the sheet and the caption under it.
    struct Cell {
        std::string caption;
        Ref<Sprite> holder;
    };

    Ref<Sprite> addCell(const std::string& caption)
    {
        const int index = static_cast<int>(cells_.size());
        const int row = index / columns_;
        const auto paper = testStage_.add<Sprite>();
        paper->setX(index % columns_ * cellWidth_);
        paper->setY(row * cellHeight_);
        paper->graphics().beginFill(PAPER);
        paper->graphics().drawRect(1, 1, cellWidth_ - 2, cellHeight_ - 2);
        paper->graphics().endFill();

        const auto label = make<TextField>();
        label->setWidth(cellWidth_);
        label->setHeight(CAPTION_HEIGHT);
        label->setY(cellHeight_ - CAPTION_HEIGHT);
        label->setHtmlText("<p align='center'><font face='Arial' size='10'>" + caption + "</font></p>");
        paper->addChild(label);

        cells_.push_back({caption, make<Sprite>()});
        paper->addChild(cells_.back().holder);
        return cells_.back().holder;
    }

    void centre(const Ref<Sprite>& holder) const
    {
        const Rectangle box = holder->getBounds(holder.get());
        holder->setX(round((cellWidth_ - box.width) / 2 - box.x));
        holder->setY(round((cellHeight_ - CAPTION_HEIGHT - box.height) / 2 - box.y));
    }

    bool paintsSomething(const Ref<Sprite>& holder) const
    {
        const auto pixels = make<BitmapData>(cellWidth_, cellHeight_, true, 0);
        pixels->draw(holder, holder->matrix());
        for (int y = 0; y < cellHeight_; ++y) {
            for (int x = 0; x < cellWidth_; ++x) {
                if (pixels->getPixel32(x, y) != 0)
                    return true;
            }
        }
        return false;
    }

    void save(const std::string& path)
    {
        const int rows = (static_cast<int>(cells_.size()) + columns_ - 1) / columns_;
        testStage_.resize(columns_ * cellWidth_, rows * cellHeight_);
        EXPECT_TRUE(testStage_.savePng(path)) << "cannot write " << path;
    }

    TestStage& testStage_;
    std::string name_;
    int cellWidth_;
    int cellHeight_;
    int columns_;
    std::vector<Cell> cells_;
};

} // namespace velmora
