#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "framework/service/IBundleModel.h"
#include "inject/Injectable.h"

namespace framework {

// Downloads bundles strictly one at a time in request order over the engine's web requests,
// checks each against its catalogue checksum before reading it, and keeps the loaded ones by
// name and by address; an address already loaded is answered from memory.
class BundleModel : public IBundleModel, public inject::Injectable, public std::enable_shared_from_this<BundleModel> {
public:
    void InjectMembers(inject::Injector& injector) override;
    // Reads the application version and finds the root the downloads run on.
    void PostConstruct() override;

    void AddBundleData(const std::string& key, const BundleDataVo& data) override;
    [[nodiscard]] std::map<std::string, BundleDataVo>& GetBundleDatas() override { return _bundleDataMap; }
    LoadPromise::Pointer LoadBundle(const std::string& name, const std::string& address, bool load) override;
    LoadPromise::Pointer LoadBundle(const std::shared_ptr<BundleLoadData>& data) override;
    void Clear(const std::string& name, bool clearAll) override;
    void ClearLayers(const std::vector<std::string>& names) override;
    [[nodiscard]] std::shared_ptr<BundleLoadData> GetBundleByName(const std::string& name) override;
    engine::GameObject* GetTemplateByAssetName(const std::string& bundleKey, const std::string& assetKey) override;
    void SetBundleData(std::map<std::string, BundleDataVo> data) override { _bundleDataMap = std::move(data); }
    void AddAssetBundleData(const std::string& key, const ChapterLevels& levels) override;
    [[nodiscard]] std::map<std::string, ChapterLevels>& GetChaptersAndLevels() override { return _bundleChapterData; }
    void SetAssetBundleData(std::map<std::string, ChapterLevels> data) override { _bundleChapterData = std::move(data); }

    // "major.minor.patch" as one number that keeps the order of versions (12, 10 and 10 bits);
    // 0 for a text that is not such a version.
    [[nodiscard]] static uint32_t EncodeVersion(const std::string& text);
    // True while a download runs.
    [[nodiscard]] bool IsBusy() const { return _isBusy; }
    // Requests still waiting for their answer.
    [[nodiscard]] std::size_t PendingCount() const { return _promisesMap.size(); }

    std::shared_ptr<engine::GameObject> contextView;
    uint32_t versionBase = 0;

private:
    void LoadBundleInner(const std::shared_ptr<BundleLoadData>& data);
    void CheckQueue();
    void Resolve(const std::shared_ptr<BundleLoadData>& data, const std::shared_ptr<BundleLoadData>& answer);
    void Fail(const std::shared_ptr<BundleLoadData>& data, const std::string& error);
    // Verifies and reads downloaded bytes; null with the reason otherwise.
    std::shared_ptr<engine::AssetBundle> Accept(const BundleLoadData& data, const std::string& bytes, std::string& error) const;
    static engine::Routine LoadBundleWithUrl(std::shared_ptr<BundleModel> self, std::shared_ptr<BundleLoadData> data);

    std::map<std::string, std::shared_ptr<BundleLoadData>> _bundleMap;
    std::map<std::string, std::shared_ptr<BundleLoadData>> _pathDataMap;
    std::map<std::string, BundleDataVo> _bundleDataMap;
    std::map<std::string, ChapterLevels> _bundleChapterData;
    bool _isBusy = false;
    std::deque<std::shared_ptr<BundleLoadData>> _queue;
    // Only requests still pending: an entry goes when its promise settles.
    std::map<std::shared_ptr<BundleLoadData>, LoadPromise::Pointer> _promisesMap;
    engine::Handle<engine::Component> root;
};

} // namespace framework
