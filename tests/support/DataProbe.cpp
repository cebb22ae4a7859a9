/*
 * Ties the names that scene data may use to the probe's members, so that data can fill its fields
 * and a binding can call Bump.
 */
#include "support/DataProbe.h"

namespace testsupport {

void DataProbe::describe(engine::TypeBuilder<DataProbe>& t) {
    t.field("count", &DataProbe::count);
    t.field("label", &DataProbe::label);
    t.field("sprite", &DataProbe::sprite);
    t.field("target", &DataProbe::target);
    t.field("peer", &DataProbe::peer);
    t.field("list", &DataProbe::list);
    t.field("onPress", &DataProbe::onPress);
    t.op("Bump", &DataProbe::Bump);
}

}  // namespace testsupport

using testsupport::DataProbe;
ENGINE_REGISTER_COMPONENT(DataProbe)
