/*
 * Supplies the order record tests with three JSON texts to parse: a pack option, a build row and a
 * whole order. The whole order repeats the first two inside its first product line, under
 * selectedScanOption and productOrderBuild, with the same values, so a change to a short text must
 * be made there too if they are to agree. Each text is a run of raw string literals that the
 * compiler joins with nothing between them, which is why the commas between fields stand inside
 * the quotes. The pointers are inline constants, so several test files can include the header
 * without clashing definitions.
 */
#pragma once

// Order texts in the form the order writer emits them, shared by the order record tests.
namespace OrderTestTexts {

// Belongs to the first line of the full order: ProductID 1007 is that line's id and ID 31 its
// selectedScanOptionID. Quantity 5.0 is counted in the PerQTY unit, pounds, which agrees with the
// "5 lb pack" of the name, while PrePackedQty is 2.5, so a reader that mixes up the two quantities
// shows. The unit ids differ in the same way, 202312010 for the pack and 202307009 for pounds.
// isAvailableForCustomer and isPrePacked are the number 1 here, unlike hasScanOption in the order,
// which is a JSON true, so the two kinds of flag cannot be read alike.
inline const char *const packOption =
    R"({"ID":31,"ProductID":1007,"OptionUnitID":202312010,"OptionUnitName":"pack","OptionUnitSymbol":"pk",)"
    R"("Name":"Ground beef 5 lb pack","Description":"Vacuum packed","Quantity":5.0,"isAvailableForCustomer":1,)"
    R"("PerQTYUnitID":202307009,"PerQTYUnitName":"pounds","PerQTYUnitSymbol":"lb","isPrePacked":1,)"
    R"("PrePackedQty":2.5,"PrePackedUnitID":202307009,"PrePackedUnitName":"pounds","PrePackedUnitSymbol":"lb",)"
    R"("PrePackedMeasurementType":2,"CreatedDate":"2025-03-04T07:30:00.000","CreatedBy":"mkovac"})";

// Two packs of 5.0 pounds would come to 10.0, yet weightInLbs is 10.4, so a weight worked out from
// the quantities cannot pass for the stored one; weightInKgs 4.72 is the same 10.4 pounds
// converted. The key weightInLbs occurs again inside buildItemCarcass with 612.5, next to a
// capturedWeight of 600.0, which shows whether each level reads its own value. All three nested
// objects are filled, with serials as different as LOT-88 and SN-77. The order view test attaches
// this row to an order with another id, so orderId 5012 need not match the order that holds it.
inline const char *const buildRow =
    R"({"uuid":"b-1","id":0,"orderId":5012,"orderProductId":77,"unitQuantity":2.0,"unitId":202312010,)"
    R"("price":0.0,"perUnitQty":5.0,"perUnitQtyUnitId":202307009,"weightInLbs":10.4,"weightInKgs":4.72,)"
    R"("boxNumber":3,"palletNumber":1,)"
    R"("buildItemProductionCode":{"month":"G","day":"14","productCode":"GB-5","batchNumber":"B0032"},)"
    R"("buildItemNonBHGTracking":{"selectionType":1,"productionDateType":0,"dateDescription":"",)"
    R"("selectedDate":"","serialLotNumber":"LOT-88"},)"
    R"("buildItemCarcass":{"carcassType":"Beef","slaughterDate":"2025-07-01","serialNumber":"SN-77",)"
    R"("weightInLbs":612.5,"customNumber":"","carcassNumber":"","capturedWeight":600.0,"zuRivuzeId":9}})";

// A written order with two lines (one by pack option with a build row), an activity log and a product-view
// session held as text.
inline const char *const fullOrder =
    R"({"id":5012,"orderTypeId":1,"customerTypeId":2,"oaklineMarketZizirId":0,"customerId":88,"shipMethodId":3,)"
    R"("shipDate":"2025-07-14T00:00:00.000",)"
    R"("customerInfo":{"isCompany":1,"companyName":"Harbor Grill","firstName":"","lastName":""},)"
    R"("addressAndContactInfoList":[{"addressTypeID":1,"address1":"12 Pier Rd","address2":"","city":"Tacoma",)"
    R"("state":"WA","country":"USA","zipCode":"98402","mobileNumber":"253-555-0101",)"
    R"("emailAddress":"orders@harborgrill.test"}],)"
    R"("contactPersonsList":[{"firstName":"Ana","lastName":"Ruiz","mobileNumber":"253-555-0102",)"
    R"("emailAddress":"ana@harborgrill.test"}],"deliveryDate":"2025-07-15",)"
    R"("cartAllowedShipDates":[{"Year":2025,"Month":7,"Day":14,"FullDate":"2025-07-14T00:00:00.000",)"
    R"("Title":"Mon","Description":"Truck day"}],)"
    R"("products":[{"id":1007,"name":"Ground beef","inventoryTypeId":3,"inventoryTypeName":"Freezer",)"
    R"("inventoryTypeSeq":3,"categoryId":12,"categoryName":"Beef","categorySequence":1,"productTypeId":4,)"
    R"("productCode":"GB-5","productBHGUnitID":202312010,"productBHGUnitName":"pack","productBHGUnitSymbol":"pk",)"
    R"("animalCategory":"Beef","isEnabled":true,"createdDate":"2025-01-02T08:00:00.000","createdBy":"mkovac",)"
    R"("sequence":4,"recordNumber":1,"prodImageThumbURL":"https://img/1007.jpg","hasScanOption":true,)"
    R"("selectedScanOptionID":31,"selectedScanOption":{"ID":31,"ProductID":1007,"OptionUnitID":202312010,)"
    R"("OptionUnitName":"pack","OptionUnitSymbol":"pk","Name":"Ground beef 5 lb pack",)"
    R"("Description":"Vacuum packed","Quantity":5.0,"isAvailableForCustomer":1,"PerQTYUnitID":202307009,)"
    R"("PerQTYUnitName":"pounds","PerQTYUnitSymbol":"lb","isPrePacked":1,"PrePackedQty":2.5,)"
    R"("PrePackedUnitID":202307009,"PrePackedUnitName":"pounds","PrePackedUnitSymbol":"lb",)"
    R"("PrePackedMeasurementType":2,"CreatedDate":"2025-03-04T07:30:00.000","CreatedBy":"mkovac"},)"
    R"("enteredQuantity":2.0,"productOrderBuild":[{"uuid":"b-1","id":0,"orderId":5012,"orderProductId":77,)"
    R"("unitQuantity":2.0,"unitId":202312010,"price":0.0,"perUnitQty":5.0,"perUnitQtyUnitId":202307009,)"
    R"("weightInLbs":10.4,"weightInKgs":4.72,"boxNumber":3,"palletNumber":1,)"
    R"("buildItemProductionCode":{"month":"G","day":"14","productCode":"GB-5","batchNumber":"B0032"},)"
    R"("buildItemNonBHGTracking":{"selectionType":1,"productionDateType":0,"dateDescription":"",)"
    R"("selectedDate":"","serialLotNumber":"LOT-88"},)"
    R"("buildItemCarcass":{"carcassType":"Beef","slaughterDate":"2025-07-01","serialNumber":"SN-77",)"
    R"("weightInLbs":612.5,"customNumber":"","carcassNumber":"","capturedWeight":600.0,"zuRivuzeId":9}}],)"
    R"("orderUUID":"4a0c2f9e-5b1d-4c3e-9f7a-2d8e6b1c0a33","isProcessedProduct":4,)"
    R"("isProcessedAnimalCategory":"Beef","production_code":"","nearestAvailableShipDate":"2025-07-14",)"
    R"("nextAvailableShipDate":"2025-07-21","stockQty":12.0},)"
    R"({"id":2210,"name":"Dry rub","inventoryTypeId":4,"inventoryTypeName":"Dry storage","inventoryTypeSeq":4,)"
    R"("categoryId":30,"categoryName":"Spices","categorySequence":9,"productTypeId":2,"productCode":"DR-1",)"
    R"("productBHGUnitID":202506014,"productBHGUnitName":"box","productBHGUnitSymbol":"bx",)"
    R"("animalCategory":"","isEnabled":true,"createdDate":"2024-11-20T10:00:00.000","createdBy":"system",)"
    R"("sequence":1,"recordNumber":2,"prodImageThumbURL":"","hasScanOption":false,"selectedScanOptionID":0,)"
    R"("selectedScanOption":null,"enteredQuantity":1.5,"productOrderBuild":[],)"
    R"("orderUUID":"9d6f1e2a-7c4b-4e8d-a1f3-5b2c8e0d4f77","isProcessedProduct":2,"isProcessedAnimalCategory":"",)"
    R"("production_code":"","nearestAvailableShipDate":"","nextAvailableShipDate":"","stockQty":0.0}],)"
    R"("searchKey":"beef","selectedCustomerTypeID":2,"selectedInventories":["1","3"],)"
    R"("orderViewSession":"{\"hasScanOption\":true,\"selectedScanOptionID\":31,\"selectedScanOption\":null,)"
    R"(\"enteredQuantity\":2.0}",)"
    R"("orderSessionList":[{"id":1,"ReferenceNumber":"HMB-20250710-0012","orderID":5012,"sessionTypeID":1,)"
    R"("orderStatus":1,"remarks":"","createdByID":"7","createdDate":"2025-07-10T09:12:00.000","dataJson":"{}",)"
    R"("createdByName":"Marta Kovac"}],)"
    R"("selectedOrderProductID":1007,"createdDate":"2025-07-10T09:12:00.000","createdBy":"Marta Kovac",)"
    R"("createdByID":"7","createdChannel":"DURevere","orderStatus":2,"fulfillmentStatus":1,"itemCount":2,)"
    R"("codeSequence":"0012","referenceNumber":"HMB-20250710-0012","totalRecordCount":41,)"
    R"("assignedDate":"2025-07-11T08:00:00.000","assignedTo":"3110","assignedToName":"Grace Okafor",)"
    R"("selectedClientId":15,"saveClientOnOrderCreate":false,"priority":2,)"
    R"("bresp":{"Status":1,"Code":"","Message":"OK"}})";

} // namespace OrderTestTexts
