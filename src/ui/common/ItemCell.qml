import QtQuick
import Tireless

UIItem {
    width: 168
    height: width
    background: face; icon: face.icon; amount: face.amount; rate: face.rate; subGrade: face.subGrade; fx: face.fx

    ItemFace { id: face }
}
