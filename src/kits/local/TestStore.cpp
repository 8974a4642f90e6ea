#include "kits/local/TestStore.h"

#include "engine/base/Fingerprint.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/content/ContentFolder.h"
#include "engine/storage/Settings.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "kits/local/TestStorePrices.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace kits {

using nlohmann::json;

namespace {

/// From the run's seed when it has one, so that a seeded run plays the same every time, and from the saved keys, which
/// gain one with each sale the game takes, so that a later run on the same seed draws other ids.
std::uint64_t IdSeed() {
    std::uint64_t seed = engine::Entropy::NextSeed();
    for (const auto& [key, value] : engine::Settings::All())
        seed = engine::Fingerprint(key, seed);
    return seed;
}

} // namespace

TestStore::TestStore(const std::filesystem::path& folder, AnswerQueue& answers, std::function<PurchaseFate()> nextFate)
    : file(folder, "test-store.json"), answers(answers), nextFate(std::move(nextFate)), idSource(IdSeed()) {
    bool isWhole = true;
    file.ReadOrMoveAside([&](const json& saved) {
        if (!saved.is_object())
            throw std::invalid_argument("it is not an object");
        const auto count = saved.find("salesMade");
        if (count != saved.end() && count->is_number())
            salesMade = KitFile::WholeNumber(*count);
        else
            isWhole = false;
        const auto list = saved.find("sales");
        if (list == saved.end() || !list->is_array())
            isWhole = false;
        // A paid sale is kept when its product and transaction can be read.
        for (const json& sale : list != saved.end() && list->is_array() ? *list : json::array()) {
            const auto product = sale.find("product"), transaction = sale.find("transaction");
            if (!sale.is_object() || product == sale.end() || !product->is_string() || transaction == sale.end() ||
                !transaction->is_string()) {
                isWhole = false;
                continue;
            }
            const auto finished = sale.find("finished");
            isWhole = isWhole && finished != sale.end() && finished->is_boolean();
            sales.push_back({*product, *transaction, finished != sale.end() && finished->is_boolean() && *finished});
        }
    });
    if (!isWhole) {
        engine::Log::Notice(fmt::format("Of {}, only what could be read is kept", file.Path().string()));
        file.CopyAside();
        Save();
    }
}

void TestStore::Initialize(engine::Object& owner, StoreListener& newListener, const StoreConfig& config) {
    listenerOwner = owner;
    listener = &newListener;
    asksUser = config.testStoreAsksUser;
    products.clear();
    const auto& prices = engine::Content::Load<TestStorePrices>("catalogue/test_store");
    for (const ProductDefinition& definition : config.products) {
        const TestStorePrices::Offer* offer = prices.Find(definition.id);
        if (!offer)
            engine::ContentFolder::Current()
                .Find(prices.Path())
                ->body["offers"]
                .Fail(fmt::format("the test store has no offer for '{}', which the game sells", definition.id));
        products.push_back({definition, offer->title, offer->price, fmt::format("${:.2f}", offer->price), "USD"});
    }

    answers.Post([this] {
        if (!listenerOwner)
            return;
        listener->OnInitialized(*this, *this);
        Report(true);
    });
}

void TestStore::Update() {
    secondsSinceReport += engine::Time::RealDelta();
    if (secondsSinceReport >= SecondsBetweenReports)
        Report(false);
}

void TestStore::Purchase(const std::string& productId) {
    if (const PurchaseFate fate = nextFate(); fate != PurchaseFate::Stalls)
        answers.Post([this, productId, fate] { Offer(productId, fate); });
}

const Product* TestStore::FindProduct(const std::string& productId) const {
    for (const Product& product : products)
        if (product.definition.id == productId)
            return &product;
    return nullptr;
}

void TestStore::Offer(const std::string& productId, PurchaseFate fate) {
    const Product* product = FindProduct(productId);
    if (!product)
        return Refuse(productId, PurchaseFailure::ProductUnavailable);
    if (dialogue.IsOpen())
        return Refuse(productId, PurchaseFailure::StoreBusy);
    if (product->definition.type != ProductType::Consumable && std::ranges::count(sales, productId, &Sale::productId))
        return Refuse(productId, PurchaseFailure::AlreadyOwned);
    if (fate == PurchaseFate::Fails)
        return Refuse(productId, PurchaseFailure::Declined);
    if (!asksUser)
        return Sell(productId);

    dialogue.Open();
    dialogue.SetText("Product", product->title);
    dialogue.SetText("Price", product->priceText);
    dialogue.OnTap("TestStoreBuy", [this, productId] {
        dialogue.Close();
        Sell(productId);
    });
    dialogue.OnTap("TestStoreCancel", [this, productId] {
        dialogue.Close();
        answers.Post([this, productId] { Refuse(productId, PurchaseFailure::Cancelled); });
    });
}

void TestStore::Sell(const std::string& productId) {
    salesMade = engine::SaturatingAdd(salesMade, 1);
    // The game pays each transaction only once. The count alone would begin again if the file were lost and stops at
    // its largest, and the date can be set back, so a random part keeps each one apart from every other.
    sales.push_back({productId, fmt::format("test-{}-{}-{:016x}", engine::Clock::Format(engine::Clock::Now()),
                                            salesMade, idSource.Next())});
    // A sale that the file does not hold would be lost with the game, paid and never delivered: like a store that
    // cannot record a payment, this one takes none.
    if (!Save()) {
        sales.pop_back();
        return Refuse(productId, PurchaseFailure::Declined);
    }
    answers.Post([this] { Report(false); });
}

void TestStore::Refuse(const std::string& productId, PurchaseFailure reason) const {
    if (listenerOwner)
        listener->OnPurchaseFailed(ProductOrStandIn(productId), reason);
}

void TestStore::Report(bool finishedToo) {
    secondsSinceReport = 0;
    if (!listenerOwner)
        return;
    std::vector<Product> purchases;
    std::map<std::string, std::size_t> reported; // By transaction, since the listener may sell meanwhile.
    for (const Sale& sale : sales) {
        if (sale.finished && !finishedToo)
            continue;
        reported.emplace(sale.transactionId, purchases.size());
        Product& purchase = purchases.emplace_back(ProductOrStandIn(sale.productId));
        purchase.transactionId = sale.transactionId;
        purchase.receipt = fmt::format("Test receipt {} for {}", sale.transactionId, sale.productId);
    }
    if (purchases.empty())
        return;
    // All at once, so that many sales cost one commit of the save and one rewrite of the file.
    const std::vector<PurchaseResult> results = listener->ProcessPurchases(purchases);
    bool changed = false;
    std::erase_if(sales, [&](Sale& sale) {
        const auto found = reported.find(sale.transactionId);
        if (found == reported.end() || found->second >= results.size() || sale.finished ||
            results[found->second] == PurchaseResult::Pending)
            return false;
        changed = true;
        sale.finished = true;
        return purchases[found->second].definition.type == ProductType::Consumable;
    });
    if (changed)
        Save();
}

Product TestStore::ProductOrStandIn(const std::string& productId) const {
    const Product* product = FindProduct(productId);
    return product ? *product : Product{.definition = {productId}, .available = false};
}

bool TestStore::Save() const {
    json list = json::array();
    for (const Sale& sale : sales)
        list.push_back({{"product", sale.productId}, {"transaction", sale.transactionId}, {"finished", sale.finished}});
    // A sale not yet delivered is paid for, and counts as saved progress.
    const bool owed = std::ranges::any_of(sales, [](const Sale& sale) { return !sale.finished; });
    return file.Write({{"salesMade", salesMade}, {"sales", list}},
                      owed ? KitFile::Room::SharesTheSaves : KitFile::Room::LeavesTheSaves);
}

} // namespace kits
