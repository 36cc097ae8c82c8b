/*
 * Reads the frame start and head B that several blocks share into one HeadBFields.
 */
#include "resfile/readers/BlockReaders.h"

bool ReadFrameAndHeadB(res::LineReader& reader, HeadBFields& fields) {
    return res::ReadFrameStart(reader, fields.NAME, fields.ID, fields.OBJECT_TYPE) &&
           res::ReadHeadB(reader, fields.RELATED_TABLE_ID, fields.X, fields.Y, fields.WIDTH, fields.HEIGHT);
}
