<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>PastDayAttentionWgt</name>
    <message>
        <source>注意力报告</source>
        <translation>Informe de atención</translation>
    </message>
    <message>
        <source>在过去一周里，你的注意力水平良好。</source>
        <translation>En la última semana, tu nivel de atención fue bueno.</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>Solo orientativo; no es consejo médico. Consulta siempre a un médico u otro profesional cualificado.</translation>
    </message>
    <message>
        <source>week</source>
        <translation>la última semana</translation>
    </message>
    <message>
        <source>month</source>
        <translation>el último mes</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Deficiente</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>excellent</comment>
        <translation>En %1, tu nivel de atención fue %2. </translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>good</comment>
        <translation>En %1, tu nivel de atención fue %2. </translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>poor</comment>
        <translation>En %1, tu nivel de atención fue %2. </translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>excelente</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bueno</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>You were focused on your work or studies most of the time. </source>
        <translation>Estuviste concentrado en tu trabajo o estudios casi todo el tiempo. </translation>
    </message>
    <message>
        <source>You could stay focused on your work or studies most of the time. Keep it up. </source>
        <translation>Te mantuviste concentrado casi todo el tiempo. Sigue así. </translation>
    </message>
    <message>
        <source>You were unable to concentrate on your study or work most of the time. Please improve your concentration. </source>
        <translation>Te costó concentrarte la mayor parte del tiempo. Intenta mejorar tu concentración. </translation>
    </message>
    <message>
        <source>When we are focused, we can complete our tasks more quicklyand with fewer mistakes. Our productivityand quality of work increases! Train our minds to be more disciplinedand stay focused. Take breaks to rest can give us the concentration we need when we return to our task. </source>
        <translation>La concentración nos hace más rápidos y precisos. Sé disciplinado y descansa para recuperar la atención. </translation>
    </message>
</context>
<context>
    <name>PastDayDistanceWgt</name>
    <message>
        <source>坐姿距离报告</source>
        <translation>Informe de distancia</translation>
    </message>
    <message>
        <source>在过去一周里，你的平均观看距离为45cm。</source>
        <translation>En la última semana, tu distancia media de visión fue de 45 cm.</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>Solo orientativo; no es consejo médico. Consulta siempre a un médico u otro profesional cualificado.</translation>
    </message>
    <message>
        <source>week</source>
        <translation>la última semana</translation>
    </message>
    <message>
        <source>month</source>
        <translation>el último mes</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Deficiente</translation>
    </message>
    <message>
        <source>%1cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>In the past %1, your average viewing distance was %2. </source>
        <translation>En %1, tu distancia media a la pantalla fue de %2. </translation>
    </message>
    <message>
        <source>%1 viewing distance. Keep it up. </source>
        <comment>No Keep it up</comment>
        <translation>Distancia de visión %1. Sigue así. </translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>very good</comment>
        <translation>excelente</translation>
    </message>
    <message>
        <source>%1 viewing distance, please keep it up! </source>
        <comment>No Keep it up</comment>
        <translation>Distancia de visión %1. ¡Sigue así! </translation>
    </message>
    <message>
        <source>Good</source>
        <comment>promptStr</comment>
        <translation>buena</translation>
    </message>
    <message>
        <source>You were often %1 to the screen(&lt; 40cm). </source>
        <translation>A menudo te sentaste %1 (a menos de 40 cm). </translation>
    </message>
    <message>
        <source>too close</source>
        <translation>demasiado cerca</translation>
    </message>
    <message>
        <source>Based on ISO 9241-306:2018(E), the minimum safe viewing distance is 30cm and officially recommended viewing distance is 40cm. Sitting too close to the screen can harm your eyesight.</source>
        <translation>Según la ISO 9241-306:2018(E), la distancia mínima segura es de 30 cm y la recomendada, de 40 cm. Sentarse muy cerca de la pantalla daña la vista.</translation>
    </message>
</context>
<context>
    <name>PastDayGradeBar</name>
    <message>
        <source>Poor sitting posture:%1%
sit askew:%2%
Body tilted:%3%
slouch your shoulders:%4%</source>
        <translation>Mala postura: %1%
Cabeza ladeada: %2%
Inclinado hacia delante: %3%
Hombros caídos: %4%</translation>
    </message>
</context>
<context>
    <name>PastDayPostureWgt</name>
    <message>
        <source>健康坐姿报告</source>
        <translation>Informe de postura</translation>
    </message>
    <message>
        <source>在过去一周里，你的坐姿总体良好。</source>
        <translation>En la última semana, tu postura fue buena en general.</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>Solo orientativo; no es consejo médico. Consulta siempre a un médico u otro profesional cualificado.</translation>
    </message>
    <message>
        <source>week</source>
        <translation>la última semana</translation>
    </message>
    <message>
        <source>month</source>
        <translation>el último mes</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Deficiente</translation>
    </message>
    <message>
        <source>In the past %1, you had sat up %2. %3</source>
        <translation>En %1, te sentaste sobre todo %2. %3</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>con la espalda recta</translation>
    </message>
    <message>
        <source>with your body slanted</source>
        <translation>inclinado hacia delante</translation>
    </message>
    <message>
        <source>with your shoulders slouched</source>
        <translation>con los hombros caídos</translation>
    </message>
    <message>
        <source>with your head tilted</source>
        <translation>con la cabeza ladeada</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1, Keep it up. </source>
        <comment>excellent</comment>
        <translation>Tu postura es en general %1. Sigue así. </translation>
    </message>
    <message>
        <source>very good</source>
        <translation>muy buena</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Keep it up. </source>
        <comment>good</comment>
        <translation>Tu postura es en general %1. Sigue así. </translation>
    </message>
    <message>
        <source>good</source>
        <translation>buena</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Please adjust your posture and sit up straight. </source>
        <translation>Tu postura es en general %1. Corrígela y siéntate con la espalda recta. </translation>
    </message>
    <message>
        <source>poor</source>
        <translation>mala</translation>
    </message>
    <message>
        <source>Try to maintain your head and neck in a straight line. A good sitting position is essential to promote a healthy back and spine.</source>
        <translation>Mantén la cabeza y el cuello en línea recta. Una buena postura es esencial para una espalda y una columna sanas.</translation>
    </message>
</context>
</TS>
