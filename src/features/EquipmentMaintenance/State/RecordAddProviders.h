#pragma once

#include "features/EquipmentMaintenance/Model/EmEquipmentModel.h"
#include "features/EquipmentMaintenance/Model/EmRoomModel.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

// The record an add form is building; only its picture list changes here.
template <typename Record> class RecordImagesNotifier : public StateNotifier<Record> {
public:
    RecordImagesNotifier() : StateNotifier<Record>(Record::empty()) {}

    void addImage(const EMImageModel &image)
    {
        QList<EMImageModel> images = this->state().imageList;
        images.append(image);
        this->setState(this->state().copyWith(std::move(images)));
    }

    // The pictures in a new order, or without one.
    void setImages(QList<EMImageModel> images) { this->setState(this->state().copyWith(std::move(images))); }

    // Replaces the first picture of the same UUID; without one nothing changes and nobody is told.
    void updateImage(const EMImageModel &image)
    {
        QList<EMImageModel> images = this->state().imageList;
        for (EMImageModel &held : images) {
            if (held.uuid == image.uuid) {
                held = image;
                this->setState(this->state().copyWith(std::move(images)));
                return;
            }
        }
    }
};

class EquipmentAdd : public RecordImagesNotifier<EmEquipmentModel> {};
// The location form keeps its pictures in a room record.
class EquipmentLocationAdd : public RecordImagesNotifier<EmRoomModel> {};
class EquipmentRoomAdd : public RecordImagesNotifier<EmRoomModel> {};

extern const Provider<EquipmentAdd> equipmentAddProvider;
extern const Provider<EquipmentLocationAdd> equipmentLocationAddProvider;
extern const Provider<EquipmentRoomAdd> equipmentRoomAddProvider;
