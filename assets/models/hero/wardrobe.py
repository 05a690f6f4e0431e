from hero import body


def register(catalogue):
    catalogue.model("Hero", body.everyday())
    catalogue.model("obj_costume_body", body.everyday())
    catalogue.model("obj_costume_hair", body.hair())
